#pragma once

#include "sdk/bridge/Types.h"

/// Identity records: inventory items and entitlements.
/// A member is one slot of the record's block, in order; every scalar is text. They carry secrets: never log one.
namespace velk::kivoid::grpc::model {

struct ConsumableInventoryItem {
    Text url;
    Text quantity;
};

struct EntitlementUpdateType {
    Text fulfillmentAddress;
    Text receiptId;
    Text lastInstruction;
};

struct EntitlementUpdatesType {
    List<EntitlementUpdateType> receiptUpdates;
};

struct Good {
    Text receiptId;
    Text sku;
    Text nextInstruction;
};

struct InventoryItem {
    Text url;
    Text itemType;
    Text productId;
    Text titleId;
    Text containers;
    Text obtained;
    Text beginDate;
    Text endDate;
    Text sandbox;
    Text state;
    Maybe<ConsumableInventoryItem> consumable;
    Text trial;
    Text offerInstanceId;
    Text deviceName;
    Text distributionType;
    Text trialTimeRemaining;
};

struct RecurrenceDataObject {
    Text recurrenceId;
};

struct TrialDataObject {
    Text trialTimeRemaining;
};

struct USInventoryItem {
    Text acquiredDate;
    Text acquisitionType;
    Text devOfferId;
    Text endDate;
    Text id;
    Text legacyOfferInstanceId;
    Text legacyProductId;
    Text localTicketReference;
    Text modifiedDate;
    Text productFamily;
    Text productId;
    Text productKind;
    Text purchasedCountry;
    Text quantity;
    Maybe<RecurrenceDataObject> recurrenceData;
    List<std::string> satisfiedByProductIds;
    Text sharingSource;
    Text skuId;
    Text startDate;
    Text status;
    List<std::string> tags;
    Text transactionId;
    Maybe<TrialDataObject> trialData;
};

} // namespace velk::kivoid::grpc::model
