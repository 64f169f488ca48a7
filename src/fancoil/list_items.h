// List items: a selection table's texts as the items of a list, and the
// choice of the item that equals a stored text.
#pragma once

#include "shell/list_selection.h"
#include "shell/text_convert.h"

#include <QComboBox>
#include <QStringList>

#include <span>
#include <string>

namespace vanto::fancoil {

template <typename Text>
QStringList listTexts(std::span<const Text> texts) {
    QStringList items;
    for (const auto& t : texts) items << shell::qs(t);
    return items;
}

// The captions of a table's entries.
template <typename Entry>
QStringList captionsOf(std::span<const Entry> entries) {
    QStringList items;
    for (const Entry& e : entries) items << shell::qs(e.caption);
    return items;
}

// Selects the first item equal to the text (its handler runs); false when
// no item is.
inline bool selectFirstEqual(shell::ListSelection* list, const std::string& text) {
    const int index = list->box()->findText(shell::qs(text), Qt::MatchExactly | Qt::MatchCaseSensitive);
    if (index < 0) return false;
    list->select(index);
    return true;
}

} // namespace vanto::fancoil
