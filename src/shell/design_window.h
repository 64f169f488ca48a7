// What the shell needs of a family's design window, and the registry that
// holds one factory per family and the window that is open.
//
// The fan-coil (family 0), terminal (1) and air-handler (2) windows live in
// their own libraries; the program's main fills the registry, so the shell
// never links them. A family without a registered window has no New Design:
// the command then does nothing visible.
//
// Life of a window, as the registry runs it:
// - show: the factory creates (loads) the window when none is open, the
//   registry puts it into the main window's work area and disables the job
//   window's New Design; an open window is only brought to the front.
// - close: the window is unloaded (what the user does with its close box);
//   the design flags stay as they are and New Design is enabled again.
// - discard: close, then release, so the next show creates the window
//   afresh; releasing sets NewDesign and clears EditDesign.
// While the fan-coil window is open, the store's new-design hook calls its
// SaveProjectStandardValues.
#pragma once

#include <QPointer>
#include <QWidget>

#include <array>
#include <functional>

namespace vanto::shell {

class ShellContext;
class DesignWindows;

class DesignWindow : public QWidget {
    Q_OBJECT
public:
    explicit DesignWindow(QWidget* parent = nullptr);
    ~DesignWindow() override;

    // Relabels the window's unit captions for the job window's unit system.
    // The job window calls it on every unit switch while the window is open.
    virtual void SetUnitsForForm() = 0;

    // Fan coil: applies the project standard values when they are fixed. The
    // job window calls it right after showing the window for New Design and
    // for a listed design. Other families do nothing.
    virtual void LoadProjectStandardValues() {}

    // Fan coil: fixes the project standard values from the design values.
    // The store calls it before it adds a new design while the fan-coil
    // window is open. Other families do nothing.
    virtual void SaveProjectStandardValues() {}

    // The key of the stored design the window holds: the listed design it was
    // opened on, or the row its Save As New added; 0 while it holds a design
    // that was never stored. Save updates this design, whatever list row is
    // current.
    virtual qint64 designKey() const = 0;

    // Set by the window's Save As New; the next list refresh makes the new
    // last row current and clears it.
    bool BSaveAsNew = false;

    // The window's family (0, 1, 2), -1 until the registry shows it.
    int family() const { return family_; }

private:
    friend class DesignWindows;
    DesignWindows* host_ = nullptr;
    int family_ = -1;
};

// Creates a family's window; the window may read the shell through the context.
using DesignWindowFactory = std::function<DesignWindow*(ShellContext&)>;

class DesignWindows {
public:
    explicit DesignWindows(ShellContext& ctx);
    ~DesignWindows();
    DesignWindows(const DesignWindows&) = delete;
    DesignWindows& operator=(const DesignWindows&) = delete;

    void registerWindow(int family, DesignWindowFactory factory);
    bool isRegistered(int family) const;

    // Loads the family's window when none is open, or brings the open one to
    // the front. Null when the family has no registered window.
    DesignWindow* show(int family);

    // The family's open window, or null.
    DesignWindow* window(int family) const;
    bool isLoaded(int family) const { return window(family) != nullptr; }
    bool anyLoaded() const;

    void close(int family);
    void discard(int family);
    void closeAll();

    // Whether the family's window (open, or closed since its Save As New)
    // asked for the new last row; clears the request.
    bool takeSaveAsNew(int family);

private:
    friend class DesignWindow;
    void unloaded(DesignWindow* window);

    ShellContext& ctx_;
    std::array<DesignWindowFactory, 3> factories_;
    std::array<QPointer<DesignWindow>, 3> open_;
    std::array<bool, 3> created_{};
    std::array<bool, 3> pendingSaveAsNew_{};
};

} // namespace vanto::shell
