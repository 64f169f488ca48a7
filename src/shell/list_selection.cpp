#include "shell/list_selection.h"

#include <QAbstractButton>
#include <QButtonGroup>
#include <QComboBox>
#include <QSignalBlocker>

namespace vanto::shell {

ListSelection::ListSelection(QComboBox* box, Handler handler)
    : QObject(box), box_(box), handler_(std::move(handler)) {
    // activated comes from the user only (mouse, keyboard, wheel), never from
    // code, so each user selection runs the handler once.
    connect(box_, &QComboBox::activated, this, [this](int index) {
        if (handler_) handler_(index);
    });
}

void ListSelection::fill(const QStringList& items) {
    const QSignalBlocker quiet(box_);
    box_->clear();
    box_->addItems(items);
    box_->setCurrentIndex(-1);
}

void ListSelection::select(int index) {
    {
        const QSignalBlocker quiet(box_);
        box_->setCurrentIndex(index);
    }
    if (handler_) handler_(box_->currentIndex());
}

void ListSelection::clearSelection() { preset(-1); }

void ListSelection::preset(int index) {
    const QSignalBlocker quiet(box_);
    box_->setCurrentIndex(index);
}

void ListSelection::addItem(const QString& text) {
    const QSignalBlocker quiet(box_);
    box_->addItem(text);
}

void ListSelection::removeItem(int index) {
    const QSignalBlocker quiet(box_);
    const int current = box_->currentIndex();
    box_->removeItem(index);
    // The toolkit moves a removed selection to a neighbour: put it back.
    box_->setCurrentIndex(current == index ? -1 : current > index ? current - 1 : current);
}

OptionGroup::OptionGroup(QObject* parent, const QList<QAbstractButton*>& buttons, Handler handler)
    : QObject(parent), group_(new QButtonGroup(this)), handler_(std::move(handler)) {
    group_->setExclusive(true);
    for (int i = 0; i < buttons.size(); ++i) group_->addButton(buttons[i], i);
    // A button becomes checked once per change of option; code selections
    // come through select() and are not counted twice.
    connect(group_, &QButtonGroup::idToggled, this, [this](int id, bool checked) {
        if (checked && !selecting_ && handler_) handler_(id);
    });
}

void OptionGroup::select(int index) {
    selecting_ = true;
    if (QAbstractButton* b = group_->button(index)) b->setChecked(true);
    selecting_ = false;
    if (handler_) handler_(index);
}

void OptionGroup::clearSelection() {
    QAbstractButton* checked = group_->checkedButton();
    if (!checked) return;
    // An exclusive group keeps one option checked: let go of it for a moment.
    selecting_ = true;
    group_->setExclusive(false);
    checked->setChecked(false);
    group_->setExclusive(true);
    selecting_ = false;
}

int OptionGroup::selected() const { return group_->checkedId(); }

} // namespace vanto::shell
