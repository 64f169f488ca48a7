// The unit tag kept exactly as a work file gave it, however long, through
// the project's gestures and the window's saves (ShellTest::expectTagKept).
#include "terminal_fixture.h"

#include "support/kept_texts.h"

namespace vanto::terminal {
namespace {

class KeptTag : public TerminalTest, public ::testing::WithParamInterface<testing::KeptText> {};

TEST_P(KeptTag, OpenSaveAndSaveAsNewKeepItWhole) {
    expectTagKept(GetParam().text, GetParam().codePage,
                  {ProjectTable::FileData,
                   [this] {
                       newDesign();
                       chooseUnit("Single Duct", "", "8", "Electric");
                       chooseHeater("277 1Ph", "9.5");
                       type("TxtCFM", "600");
                       clickTab(FrmTerminal::kPerformanceTab);
                       click("CmdSaveasNew");
                   },
                   [this] { return reopen(0); }, "TxtUnitTAG"});
}

INSTANTIATE_TEST_SUITE_P(Texts, KeptTag, ::testing::ValuesIn(testing::keptTexts()), testing::keptTextName);

} // namespace
} // namespace vanto::terminal
