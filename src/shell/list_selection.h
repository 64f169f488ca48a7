// Lists and option groups whose handler runs exactly once per selection,
// whether the user or the code selects.
//
// A QComboBox selects its first item when it is filled and signals every
// index change, including those made while it is filled or cleared. The
// windows want the opposite: a list that starts with nothing selected, no
// handler while it is filled or cleared, and one handler run for each
// selection, by a click or the keyboard, or by code through select(). The
// same holds for a group of option buttons: a click on another option runs
// the handler once, a click on the selected one nothing, and select() from
// code always runs it once.
//
// Code selects only through these helpers; setting the index on the widget
// itself would bypass the handler.
#pragma once

#include <QObject>
#include <QStringList>

#include <functional>

class QAbstractButton;
class QButtonGroup;
class QComboBox;

namespace vanto::shell {

class ListSelection : public QObject {
public:
    using Handler = std::function<void(int index)>;

    ListSelection(QComboBox* box, Handler handler);

    // Replaces the items; nothing is selected and the handler does not run.
    void fill(const QStringList& items);
    // Selects an item (-1: none) and runs the handler once, also when the
    // item was already selected.
    void select(int index);
    // Removes the selection without running the handler.
    void clearSelection();
    // Selects an item without running the handler: a list put back to an
    // item as part of a reset, not chosen.
    void preset(int index);
    // Adds an item at the end, or removes one; the selection stays on its
    // item (none when that item goes) and the handler does not run.
    void addItem(const QString& text);
    void removeItem(int index);

    QComboBox* box() const { return box_; }

private:
    QComboBox* box_;
    Handler handler_;
};

class OptionGroup : public QObject {
public:
    using Handler = std::function<void(int index)>;

    // The buttons get the indexes 0, 1, ... in the order given.
    OptionGroup(QObject* parent, const QList<QAbstractButton*>& buttons, Handler handler);

    // Selects an option and runs the handler once, also when it was selected.
    void select(int index);
    // Deselects every option without running the handler.
    void clearSelection();
    // The selected option's index, -1 when none is.
    int selected() const;
    QButtonGroup* group() const { return group_; }

private:
    QButtonGroup* group_;
    Handler handler_;
    bool selecting_ = false;
};

} // namespace vanto::shell
