#pragma once

#include "sdk/bridge/Types.h"

/// Identity records: device and machine profiles.
/// A member is one slot of the record's block, in order; every scalar is text. They carry secrets: never log one.
namespace velk::kivoid::grpc::model {

struct DeviceProfileRequestType {
    Text platformType;
    Text idType;
    Text idValue;
    Text status;
};

struct DeviceProfileType {
    Text deviceProfileUri;
    Text platformType;
    Text idType;
    Text status;
    Text dateCreated;
};

struct DeviceProfilesType {
    List<std::string> deviceProfileUri;
    List<DeviceProfileType> deviceProfile;
};

struct MachineProfileResponseType {
    Text id;
    Text userId;
    Text machineProfile;
    Text platformType;
    Text profileType;
    Text status;
    Text verificationUUID;
    Text ipAddress;
};

struct MachineProfileV2ResponseType {
    Text id;
    Text userId;
    Text machineProfile;
    Text platformType;
    Text profileType;
    Text status;
    Text clientId;
    Text ipLocationCountry;
    Text ipLocationRegion;
    Text ipLocationCity;
    Text ipAddress;
    Text trustedDate;
    Text notifyStatus;
    Text needToNotify;
};

struct MachineProfileV2ItemsResponseType {
    List<MachineProfileV2ResponseType> machineProfileV2Item;
};

struct MachineProfileV2LookupResponseType {
    Text userId;
    Text machineProfile;
    Text platformType;
    Text profileType;
    Text timeCreated;
    Text timeModified;
};

struct MachineProfileV2LookupItemsResponseType {
    Text continuationToken;
    List<MachineProfileV2LookupResponseType> machineProfileV2LookupItem;
};

struct MachineProfileV2PostRequestType {
    Text machineProfile;
    Text platformType;
    Text profileType;
    Text status;
    Text code;
    Text needToNotify;
};

struct MachineProfileV2UpdateRequestType {
    Text machineProfile;
    Text platformType;
    Text profileType;
    Text machineProfileId;
    Text status;
};

struct MachineProfileVerifyResponseType {
    Text status;
    Text twofactorType;
    Text email;
    Text phoneNumber;
    Text regionCode;
};

struct MobileProfileRequest {
    Text mobileNumber;
    Text mobileMake;
    Text mobileModel;
    Text mobileCarrier;
    Text mobileOptin;
    Text mobileVerified;
    Text mobileOrigin;
    Text mobileUserAgent;
    Text mobileMktgOptin;
};

struct UserDeviceMappingItem {
    Text pidId;
    Text deviceId;
    Text deviceIdType;
    Text platform;
};

struct UserDeviceMappingType {
    List<UserDeviceMappingItem> userDeviceMappingList;
};

} // namespace velk::kivoid::grpc::model
