#pragma once

#include "shell/utility/ConstantData.h"

#include <QStringList>

#include <functional>

namespace trelm {

/// The display texts of a sort enumeration, in value order.
template <typename Key>
QStringList TextsOf(const ConstantData::Texts<Key>& texts)
{
    QStringList options;
    for (const auto& entry : texts)
        options << entry.second;
    return options;
}

/// Opens, without queueing, the selection popup of a sort or order choice; `chosen` gets the index picked.
void OpenSortChoice(const QString& title, QStringList options, int current, std::function<void(int)> chosen);

} // namespace trelm
