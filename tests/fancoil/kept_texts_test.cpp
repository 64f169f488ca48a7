// The unit tag kept exactly as a work file gave it, however long, through
// the project's gestures and the window's saves (ShellTest::expectTagKept).
#include "fan_coil_fixture.h"

#include "support/kept_texts.h"

namespace vanto::fancoil {
namespace {

class KeptTag : public FanCoilTest, public ::testing::WithParamInterface<testing::KeptText> {};

TEST_P(KeptTag, OpenSaveAndSaveAsNewKeepItWhole) {
    expectTagKept(GetParam().text, GetParam().codePage,
                  {ProjectTable::FileData,
                   [this] {
                       newDesign();
                       choose({"Horizontal Basic Series", "QNT", "8", "4-Pipe", "3-Row Cooling & 1-Row Heating",
                               "Right"});
                       toTab(shell::DesignForm::kPerformanceTab);
                       press("CmdSaveasNew");
                   },
                   [this] { return reopenCurrent(); }, "TxtUnitTag"});
}

INSTANTIATE_TEST_SUITE_P(Texts, KeptTag, ::testing::ValuesIn(testing::keptTexts()), testing::keptTextName);

} // namespace
} // namespace vanto::fancoil
