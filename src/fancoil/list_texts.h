// The texts of a selection table as list items.
#pragma once

#include <QStringList>

#include <span>
#include <string>
#include <string_view>

namespace vanto::fancoil {

template <typename Text>
QStringList listTexts(std::span<const Text> texts) {
    QStringList items;
    for (const auto& t : texts) items << QString::fromUtf8(t.data(), static_cast<qsizetype>(t.size()));
    return items;
}

} // namespace vanto::fancoil
