/*
 * Keeps at most one open design window per family, created by that family's registered factory and
 * held in a slot indexed by family. A window reports its own destruction through host_ so the
 * registry can clear its slot. close clears the slot at once and deletes the widget later.
 * pendingSaveAsNew_ keeps a Save As New request after the window has gone, and created_ marks
 * families shown since their last discard.
 */
#include "shell/design_window.h"

#include "shell/command_states.h"
#include "shell/main_window.h"
#include "shell/shell_context.h"

#include <QMdiSubWindow>

namespace vanto::shell {
namespace {

// Closes a window and lets it go at the next event.
void closeLater(QWidget* w) {
    // Inside a work-area sub-window, the sub-window is closed and deleted, and it takes the design
    // widget with it.
    if (auto* sub = qobject_cast<QMdiSubWindow*>(w->parentWidget())) {
        sub->close();
        sub->deleteLater();
    } else {
        w->close();
        w->deleteLater();
    }
}

} // namespace

DesignWindow::DesignWindow(QWidget* parent) : QWidget(parent) {}

DesignWindow::~DesignWindow() {
    // host_ is null once the registry has unloaded this window or has itself been destroyed, so
    // only a window still registered calls back.
    if (host_) host_->unloaded(this);
}

DesignWindows::DesignWindows(ShellContext& ctx) : ctx_(ctx) {}

DesignWindows::~DesignWindows() {
    // This detaches the windows that outlive the registry so their destructors do not call into a
    // destroyed object.
    for (auto& w : open_)
        if (w) w->host_ = nullptr;
}

void DesignWindows::registerWindow(Family family, DesignWindowFactory factory) {
    factories_[slot(family)] = std::move(factory);
}

bool DesignWindows::isRegistered(Family family) const { return bool(factories_[slot(family)]); }

DesignWindow* DesignWindows::window(Family family) const { return open_[slot(family)].data(); }

bool DesignWindows::anyLoaded() const {
    for (const auto& w : open_)
        if (w) return true;
    return false;
}

DesignWindow* DesignWindows::show(Family family) {
    if (!isRegistered(family)) return nullptr;
    const std::size_t f = slot(family);
    // open_ holds QPointers, which become null when a widget is deleted, so a window destroyed
    // elsewhere leads to a fresh creation here.
    if (DesignWindow* w = open_[f]) {
        if (auto* sub = qobject_cast<QMdiSubWindow*>(w->parentWidget())) sub->raise();
        w->activateWindow();
        return w;
    }
    DesignWindow* w = factories_[f](ctx_);
    if (!w) return nullptr;
    w->host_ = this;
    w->family_ = family;
    // Each new window starts with no Save As New request, either its own or one left by an earlier
    // window.
    w->BSaveAsNew = false;
    open_[f] = w;
    created_[f] = true;
    pendingSaveAsNew_[f] = false;
    ctx_.commands().setDesignWindowOpen(true);
    if (MDIFrmAppVanto* main = ctx_.mainWindow()) main->showFixedChildWindow(w);
    else w->show();
    try {
        // Form_Load runs only after the window is placed and shown.
        w->Form_Load();
    } catch (...) {
        // Never left half-loaded: the window goes, the command says why.
        close(family);
        throw;
    }
    return w;
}

void DesignWindows::unloaded(DesignWindow* w) {
    const std::size_t f = slot(w->family_);
    // An earlier close has already cleared the slot, so the destructor's later call stops here.
    if (open_[f] != w) return;
    open_[f] = nullptr;
    w->host_ = nullptr;
    // A Save As New request made before the window went is kept for takeSaveAsNew.
    if (w->BSaveAsNew) pendingSaveAsNew_[f] = true;
    ctx_.commands().setDesignWindowOpen(anyLoaded());
}

void DesignWindows::close(Family family) {
    DesignWindow* w = window(family);
    if (!w) return;
    unloaded(w);  // at once: the widget itself goes at the next event
    closeLater(w);
}

void DesignWindows::discard(Family family) {
    close(family);
    const std::size_t f = slot(family);
    pendingSaveAsNew_[f] = false;
    // The design flags are only reset for a family shown since the last discard.
    if (created_[f]) {
        created_[f] = false;
        ctx_.state().NewDesign = true;
        ctx_.state().EditDesign = false;
    }
}

void DesignWindows::closeAll() {
    for (Family family : kFamilies) close(family);
}

bool DesignWindows::takeSaveAsNew(Family family) {
    const std::size_t f = slot(family);
    // Both requests are read and cleared: the one left by a closed window and the open window's
    // own flag.
    bool asked = pendingSaveAsNew_[f];
    pendingSaveAsNew_[f] = false;
    if (DesignWindow* w = open_[f]) {
        asked = asked || w->BSaveAsNew;
        w->BSaveAsNew = false;
    }
    return asked;
}

} // namespace vanto::shell
