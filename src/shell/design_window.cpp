#include "shell/design_window.h"

#include "shell/job_rules.h"
#include "shell/job_window.h"
#include "shell/main_window.h"
#include "shell/shell_context.h"

#include <QMdiSubWindow>
#include <QPushButton>

namespace vanto::shell {
namespace {

bool validFamily(int family) { return family >= 0 && family < 3; }

} // namespace

DesignWindow::DesignWindow(QWidget* parent) : QWidget(parent) {}

DesignWindow::~DesignWindow() {
    if (host_) host_->unloaded(this);
}

DesignWindows::DesignWindows(ShellContext& ctx) : ctx_(ctx) {}

DesignWindows::~DesignWindows() {
    for (auto& w : open_)
        if (w) w->host_ = nullptr;
}

void DesignWindows::registerWindow(int family, DesignWindowFactory factory) {
    if (validFamily(family)) factories_[std::size_t(family)] = std::move(factory);
}

bool DesignWindows::isRegistered(int family) const {
    return validFamily(family) && bool(factories_[std::size_t(family)]);
}

DesignWindow* DesignWindows::window(int family) const {
    return validFamily(family) ? open_[std::size_t(family)].data() : nullptr;
}

bool DesignWindows::anyLoaded() const {
    for (const auto& w : open_)
        if (w) return true;
    return false;
}

DesignWindow* DesignWindows::show(int family) {
    if (!isRegistered(family)) return nullptr;
    const auto f = std::size_t(family);
    if (DesignWindow* w = open_[f]) {
        if (auto* sub = qobject_cast<QMdiSubWindow*>(w->parentWidget())) sub->raise();
        w->activateWindow();
        return w;
    }
    DesignWindow* w = factories_[f](ctx_);
    if (!w) return nullptr;
    w->host_ = this;
    w->family_ = family;
    w->BSaveAsNew = false;
    open_[f] = w;
    created_[f] = true;
    pendingSaveAsNew_[f] = false;
    if (FrmJob* job = ctx_.jobWindow()) job->CmdDesign()->setEnabled(false);
    if (family == FanCoil) ctx_.store().saveProjectStandardValues = [w] { w->SaveProjectStandardValues(); };
    if (MDIFrmAppVanto* main = ctx_.mainWindow()) main->showChildWindow(w);
    else w->show();
    return w;
}

void DesignWindows::unloaded(DesignWindow* w) {
    const int family = w->family_;
    if (!validFamily(family) || open_[std::size_t(family)] != w) return;
    const auto f = std::size_t(family);
    open_[f] = nullptr;
    w->host_ = nullptr;
    if (w->BSaveAsNew) pendingSaveAsNew_[f] = true;
    if (family == FanCoil) ctx_.store().saveProjectStandardValues = nullptr;
    if (FrmJob* job = ctx_.jobWindow()) job->CmdDesign()->setEnabled(true);
}

void DesignWindows::close(int family) {
    DesignWindow* w = window(family);
    if (!w) return;
    unloaded(w);  // at once: the widget itself goes at the next event
    if (auto* sub = qobject_cast<QMdiSubWindow*>(w->parentWidget())) {
        sub->close();
        sub->deleteLater();
    } else {
        w->close();
        w->deleteLater();
    }
}

void DesignWindows::discard(int family) {
    if (!validFamily(family)) return;
    close(family);
    const auto f = std::size_t(family);
    pendingSaveAsNew_[f] = false;
    if (created_[f]) {
        created_[f] = false;
        ctx_.state().NewDesign = true;
        ctx_.state().EditDesign = false;
    }
}

void DesignWindows::closeAll() {
    for (int family = 0; family < 3; ++family) close(family);
}

bool DesignWindows::takeSaveAsNew(int family) {
    if (!validFamily(family)) return false;
    const auto f = std::size_t(family);
    bool asked = pendingSaveAsNew_[f];
    pendingSaveAsNew_[f] = false;
    if (DesignWindow* w = open_[f]) {
        asked = asked || w->BSaveAsNew;
        w->BSaveAsNew = false;
    }
    return asked;
}

} // namespace vanto::shell
