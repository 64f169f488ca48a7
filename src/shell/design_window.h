// What the shell needs of a family's design window, and the registry that
// holds one factory per family and the window that is open.
//
// The fan-coil, terminal and air-handler windows live in their own
// libraries, built on DesignForm (design_form.h); the program's main fills
// the registry, so the shell never links them. A family without a registered
// window has no New Design: the command then does nothing visible.
//
// Life of a window, as the registry runs it:
// - show: the factory creates the window when none is open; the registry
//   puts it into the main window's work area, runs its opening sequence
//   (Form_Load) and tells the command states that a design window is open
//   (New Design is off until none is). A window whose opening fails is
//   closed again and the failure raised to the command that showed it. An
//   open window is only brought to the front.
// - close: the window is unloaded (what the user does with its close box);
//   the design flags stay as they are and New Design is on again once no
//   design window is open.
// - discard: close, then release, so the next show creates the window
//   afresh; releasing sets NewDesign and clears EditDesign.
#pragma once

#include "common/project_kinds.h"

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

    // The opening sequence; the registry runs it once the window is placed.
    // A failure is raised to the command that showed the window.
    virtual void Form_Load() {}

    // Relabels the window for the job window's unit system. The job window
    // calls it on every unit switch while the window is open.
    virtual void SetUnitsForForm() = 0;

    // Fan coil: applies the project standard values when they are fixed. The
    // job window calls it right after showing the window for New Design and
    // for a listed design. Other families do nothing.
    virtual void LoadProjectStandardValues() {}

    // The key of the stored design the window holds: the listed design it was
    // opened on, or the row its Save As New added; 0 while it holds a design
    // that was never stored. Save updates this design, whatever list row is
    // current.
    virtual qint64 designKey() const = 0;

    // Set by the window's Save As New; the next list refresh makes the new
    // last row current and clears it.
    bool BSaveAsNew = false;

    // The window's family; meaningful once the registry showed it.
    Family family() const { return family_; }

private:
    friend class DesignWindows;
    DesignWindows* host_ = nullptr;
    Family family_ = Family::FanCoil;
};

// Creates a family's window; the window may read the shell through the context.
using DesignWindowFactory = std::function<DesignWindow*(ShellContext&)>;

class DesignWindows {
public:
    explicit DesignWindows(ShellContext& ctx);
    ~DesignWindows();
    DesignWindows(const DesignWindows&) = delete;
    DesignWindows& operator=(const DesignWindows&) = delete;

    void registerWindow(Family family, DesignWindowFactory factory);
    bool isRegistered(Family family) const;

    // Loads the family's window when none is open, or brings the open one to
    // the front. Null when the family has no registered window.
    DesignWindow* show(Family family);

    // The family's open window, or null.
    DesignWindow* window(Family family) const;
    bool isLoaded(Family family) const { return window(family) != nullptr; }
    bool anyLoaded() const;

    void close(Family family);
    void discard(Family family);
    void closeAll();

    // Whether the family's window (open, or closed since its Save As New)
    // asked for the new last row; clears the request.
    bool takeSaveAsNew(Family family);

private:
    friend class DesignWindow;
    void unloaded(DesignWindow* window);
    static std::size_t slot(Family family) { return static_cast<std::size_t>(indexOf(family)); }

    ShellContext& ctx_;
    std::array<DesignWindowFactory, kFamilyCount> factories_;
    std::array<QPointer<DesignWindow>, kFamilyCount> open_;
    std::array<bool, kFamilyCount> created_{};
    std::array<bool, kFamilyCount> pendingSaveAsNew_{};
};

} // namespace vanto::shell
