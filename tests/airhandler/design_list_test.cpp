// The design list after the window's Save: it points at the design saved,
// so Delete Design right after deletes that design and no other.
#include "air_handler_fixture.h"

#include <string>
#include <vector>

namespace vanto::airhandler {
namespace {

TEST_F(AirHandlerTest, DeleteDesignAfterSaveDeletesTheSavedDesign) {
    newDesign();
    chooseUnit(false);
    clickTab(shell::DesignForm::kPerformanceTab);
    for (const char* tag : {"AHU-1", "AHU-2", "AHU-3"}) {
        type(26, QString::fromLatin1(tag));
        click("CmdSaveasNew");
    }
    fireRefresh();

    ASSERT_TRUE(closeAndReopen(1));
    const qint64 key = window->designKey();
    ASSERT_EQ(std::to_string(key), storedDesigns().at(1)[0]);
    job()->setCurrentDesignRow(0);  // the user looks at another row
    type(26, QStringLiteral("AHU-2a"));
    clickTab(shell::DesignForm::kPerformanceTab);
    click("CmdSave");
    EXPECT_EQ(job()->currentDesignKey(ProjectTable::MAFieldData), key);
    fireRefresh();
    EXPECT_EQ(job()->currentDesignKey(ProjectTable::MAFieldData), key);

    messages.expect("Delete",
                    "Do you want to delete this unit (Unit Tag \"AHU-2a\", row 2 of 3)? Click OK to Proceed .",
                    platform::Answer::Ok);
    job()->CmdDelUnit_Click();
    fireRefresh();
    std::vector<std::string> tags;
    for (const DesignValues& d : storedDesigns()) tags.push_back(columnOf(d, "Tag"));
    EXPECT_EQ(tags, (std::vector<std::string>{"AHU-1", "AHU-3"}));
}

} // namespace
} // namespace vanto::airhandler
