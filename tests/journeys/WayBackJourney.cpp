#include "journeys/editors/EditorJourney.h"
#include "ui/views/areas/EditAreaView.h"

namespace {

/// The ways back to where the user was, by key or after a silence.
/// Its journeys are disabled while the app falls short of them: run them with
/// --gtest_also_run_disabled_tests.
class WayBackJourney : public EditorJourney
{
protected:
    /// Saves Living Room as "Den" into a silence, which `fault` on the edit brings; the link then comes
    /// back and the areas are read again.
    QPointer<View> saveIntoSilence(const std::function<void()> &fault)
    {
        startInSampleHome();
        const QPointer<View> editor = &open<EditAreaView>(area("Living Room"));
        type("name_field", "Den");
        fault();
        tap("save_btn");
        waitFor("No answer");
        tap("OK");
        return editor;
    }

    void relink()
    {
        gateway.server.closeLinks();
        waitUntil([&] { return communications().IsConnected(); });
        finishRequests();
        clock.advance(5s);
    }
};

// The Back key is the keyboard's back button: an edit with changes is no more lost by it than by a tap.
TEST_P(WayBackJourney, TheBackKeyAsksBeforeAnEditIsLeft)
{
    startInSampleHome();
    const QPointer<View> editor = &open<EditAreaView>(area("Living Room"));
    type("name_field", "Den");
    press(Qt::Key_Escape);
    screenshot("back-key-over-an-edit");
    ASSERT_TRUE(editor);
    EXPECT_TRUE(sees("Do you want to save changes made to this area?"));
    press(Qt::Key_Escape);
    EXPECT_FALSE(sees("Do you want to save changes made to this area?")) << "the key cancels the question";
    ASSERT_TRUE(editor);
    EXPECT_EQ(textOf("name_field"), "Den");
    press(Qt::Key_Escape);
    tap("Yes");
    finishRequests();
    EXPECT_TRUE(storedArea("Den"));
}

// In the phone layout the home screen is built anew under the area, and should get its focus back.
TEST_P(WayBackJourney, BackFromAnAreaFocusesItsTile)
{
    startInSampleHome();
    const QString tile = "tile_group > Living Room";
    tabTo(tile);
    press(Qt::Key_Return);
    waitFor("Ceiling light");
    press(Qt::Key_Escape);
    screenshot("back-to-the-tiles");
    EXPECT_TRUE(find(tile).hasActiveFocus()) << "the focus is on \"" << focused().toStdString() << '"';
    EXPECT_TRUE(showsFocus());
}

// The gateway carried the save out after all: once the app reads the areas again, the editor has nothing
// left to save and should leave as after an answer.
TEST_P(WayBackJourney, ASaveCarriedOutInSilenceLeavesOnceReadAgain)
{
    const QPointer<View> editor =
        saveIntoSilence([&] { gateway.server.faults.delay("Areas_EditArea", 25s); });
    waitUntil([&] { return storedArea("Den") != nullptr; });
    relink();
    screenshot("save-carried-out-in-silence");
    EXPECT_FALSE(editor);
}

// The gateway never carried the save out: the areas read again lack it, which after a silence is no
// refusal to tell, and the edits stay to be saved again.
TEST_P(WayBackJourney, ASaveLostInSilenceKeepsTheEdits)
{
    const QPointer<View> editor = saveIntoSilence([&] { gateway.server.faults.drop("Areas_EditArea"); });
    relink();
    screenshot("save-lost-in-silence");
    ASSERT_TRUE(editor);
    EXPECT_EQ(textOf("name_field"), "Den");
    EXPECT_FALSE(sees("Error"));
    EXPECT_TRUE(storedArea("Living Room"));
}

IN_BOTH_LAYOUTS(WayBackJourney);

} // namespace
