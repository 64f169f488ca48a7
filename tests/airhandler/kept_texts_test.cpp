// The unit tag kept exactly as a work file gave it, however long and with
// its blanks, through the project's gestures and the window's saves
// (ShellTest::expectTagKept).
#include "air_handler_fixture.h"

#include "support/kept_texts.h"

namespace vanto::airhandler {
namespace {

class KeptTag : public AirHandlerTest, public ::testing::WithParamInterface<testing::KeptText> {};

TEST_P(KeptTag, OpenSaveAndSaveAsNewKeepItWhole) {
    expectTagKept(GetParam().text, GetParam().codePage,
                  {ProjectTable::MAFieldData,
                   [this] {
                       ratedDesign(UnitSystem::English);
                       click("CmdSaveasNew");
                   },
                   [this] { return closeAndReopen(0); }, "txtMACTL_26"});
}

INSTANTIATE_TEST_SUITE_P(Texts, KeptTag, ::testing::ValuesIn(testing::keptTexts()), testing::keptTextName);

} // namespace
} // namespace vanto::airhandler
