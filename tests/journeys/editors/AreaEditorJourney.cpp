/*
 * Plays a user's journeys through the area editor, its picture page and the page that ties devices
 * to areas. The journeys start in a simulated home and find controls by object name or visible
 * text. They then compare what the app shows with what the simulated gateway was sent and has
 * stored. Faults are planned on `gateway.server` before the tap they are meant for, and a plan
 * without a repeat count is spent by one call. Time moves with the test's clock, so long silences
 * are played by advancing it. `finishRequests()` comes before a check on stored or sent data
 * wherever traffic may still be under way.
 */
#include "journeys/editors/EditorJourney.h"
#include "shared/controllers/MediaManager.h"
#include "support/RefusingTlsServer.h"
#include "ui/AppWindow.h"
#include "ui/media/SystemMediaDevices.h"
#include "ui/views/AwaitedAnswer.h"
#include "ui/views/areas/AreaDeviceRelationView.h"
#include "ui/views/areas/EditAreaView.h"

#include <QDir>

using testing::IsEmpty;
using testing::SizeIs;

namespace {

// Adds the picture steps that several area journeys share. Both helpers work on whatever view and
// upload store the running test has.
class AreaEditorJourney : public EditorJourney
{
protected:
    // Goes through the editor's picture callout, so the area editor must be the view in front.
    // `source` is an entry of that callout, such as "gallery" or "camera".
    void openPictureView(const QString &source)
    {
        tap("pic_callout");
        tap(source);
    }

    // Builds the reference that a stored area holds for an uploaded picture: the scheme followed
    // by the first key in the upload store. It identifies a picture only while the store holds
    // exactly one. With none, `value(0)` gives an empty string and the result is the bare scheme.
    QString uploadedPicture() { return "server://" + web().pictures.files.keys().value(0); }
};

// Needs no home and no layout, as `nextAreaName` is called on the class with a plain list of
// areas.
TEST(AreaNames, ANewAreaTakesTheNumberAfterTheHighest)
{
    // An empty list starts at 1. In the second case 7 counts although other words precede the
    // name, "x" is no number, and the lower-case name does not count, or the result would be 10.
    // "2.9" counts as 2, since rounding it up would give 4. 4294967301 is 2^32 + 5 and counts as
    // 5, so the next number is 6, and "1e300" does not raise that.
    const std::pair<QStringList, QString> cases[] = {
        {{}, "New Area_1"},
        {{"New Area_3", "Kitchen New Area_7", "New Area_x", "new area_9"}, "New Area_8"},
        {{"New Area_2.9"}, "New Area_3"},
        {{"New Area_4294967301", "New Area_1e300"}, "New Area_6"},
    };
    for (const auto &[names, expected] : cases) {
        QList<Area> areas;
        for (const QString &name : names)
            areas.append({.areaName = name});
        EXPECT_EQ(EditAreaView::nextAreaName(areas), expected);
    }
}

// Saving the picture of a new area also creates the area, because a picture needs an area to
// belong to. The later save from the editor must therefore go out as an edit of that area, which
// the count of one `Areas_AddArea` proves.
TEST_P(AreaEditorJourney, AnAreaIsCreatedOnceWithAnUploadedPicture)
{
    startInSampleHome();
    open<EditAreaView>();
    EXPECT_EQ(textOf("name_field"), "New Area_1");
    type("name_field", "Studio");
    screenshot("area-editor");
    tap("pic_callout");
    screenshot("area-pictures");
    tap("gallery");
    // The gallery entry opens the platform's picker by itself, without a further tap on the page.
    // Until a file is picked there is nothing to upload, so Save stays disabled.
    EXPECT_EQ(media.pickersOpened, 1);
    EXPECT_FALSE(isEnabled("save_btn"));
    screenshot("picture-none");
    pick(writePhoto());
    screenshot("picture-chosen");

    // With the creation answered 2 seconds late, a success message shown too early would find no
    // stored "Studio" in the check that follows it.
    gateway.server.faults.delay("Areas_AddArea", 2s);
    tap("save_btn");
    expectMessage("Upload complete", "The picture was successfuly saved");
    EXPECT_TRUE(isEnabled("save_btn"));
    // ASSERT rather than EXPECT, because the next line dereferences the result and must not run
    // when there is no such area.
    ASSERT_TRUE(storedArea("Studio"));
    EXPECT_EQ(storedArea("Studio")->picture, uploadedPicture());
    EXPECT_TRUE(find("pic_callout > picture").property("loaded").toBool());

    // The editor has to take over the id that the creation returned. Without it, this second save
    // would create "Music room" beside "Studio".
    type("name_field", "Music room");
    tap("save_btn");
    finishRequests();
    EXPECT_THAT(sent("Areas_AddArea"), SizeIs(1));
    ASSERT_TRUE(storedArea("Music room"));
    EXPECT_EQ(storedArea("Music room")->picture, uploadedPicture());
}

// The user walks away from the picture page while the creation is still unanswered. The editor
// behind it does not know the area's id yet, so it must hold back its own Save until the answer
// arrives.
TEST_P(AreaEditorJourney, ANewAreaLeftBeforeItsAnswerIsNotAddedTwice)
{
    startInSampleHome();
    gateway.server.faults.delay("Areas_AddArea", 2s);
    open<EditAreaView>();
    openPictureView("gallery");
    pick(writePhoto());
    tap("save_btn");
    // Leaving before the request has gone out would test another situation, so the journey first
    // waits until the gateway has been sent it.
    waitUntil([&] { return !sent("Areas_AddArea").isEmpty(); });
    press(Qt::Key_Escape);
    tap("Edit Picture Source > back_button");
    EXPECT_FALSE(isEnabled("save_btn")) << "the area has no id yet";
    // The button comes back with the answer that brings the id. The save tapped after it can then
    // be an edit, and the count of creations stays at one.
    waitUntil([&] { return isEnabled("save_btn"); });
    tap("save_btn");
    finishRequests();
    EXPECT_THAT(sent("Areas_AddArea"), SizeIs(1));
}

// A refusal must leave the form as new: the second save has to create the area again rather than
// edit one that does not exist. The planned refusal is spent by the first call, so the second goes
// through without clearing anything.
TEST_P(AreaEditorJourney, ARefusedNewAreaCanBeSavedAgain)
{
    startInSampleHome();
    gateway.server.faults.refuse("Areas_AddArea");
    open<EditAreaView>();
    openPictureView("gallery");
    pick(writePhoto());
    tap("save_btn");
    expectMessage("Error", "Error saving the picture, please try again");
    EXPECT_FALSE(storedArea("New Area_1"));

    tap("save_btn");
    expectMessage("Upload complete", "The picture was successfuly saved");
    // Looks at the app's own area, whereas `storedArea` looks at the gateway's record. The picture
    // must have reached the app's list too.
    EXPECT_TRUE(area("New Area_1").picName.startsWith("server://"));
}

TEST_P(AreaEditorJourney, WithoutAConnectionTheWorkStays)
{
    startInSampleHome();
    open<EditAreaView>(area("Kitchen"));
    type("name_field", "Galley");
    communications().closeConnection();
    tap("save_btn");
    expectMessage("Not connected", "Nothing was saved. Please connect to a Gateway.");
    EXPECT_EQ(textOf("name_field"), "Galley");
}

TEST_P(AreaEditorJourney, ABlankNameIsRefusedBeforeAnythingIsSent)
{
    startInSampleHome();
    // Runs once for an existing area and once with no area, which opens the form for a new one.
    // The two are saved by different requests, so both paths need the check.
    for (const std::optional<Area> &edited : {std::optional(area("Kitchen")), std::optional<Area>()}) {
        open<EditAreaView>(edited);
        type("name_field", " ");
        tap("save_btn");
        expectMessage("Missing data", "Please write a name for the area.");
        EXPECT_TRUE(isShowing("EditAreaView"));
        tap("content_pane > back_button");
        // The blank differs from the name the form opened with, so leaving asks about changes.
        // "No" drops them, and the next round starts clean.
        tap("No");
    }
    // Lets anything queued go out first. An empty list of sent requests would prove little while
    // one could still be on its way.
    finishRequests();
    EXPECT_THAT(sent("Areas_EditArea") + sent("Areas_AddArea"), IsEmpty());
}

// Pasted line breaks and tabs would show the name on several lines; other controls would be left out of
// the request. The field shows what is sent.
TEST_P(AreaEditorJourney, ANameIsOneLineOfPrintableText)
{
    startInSampleHome();
    open<EditAreaView>(area("Kitchen"));
    // The pair `\r\n` becomes one blank, not two, the tab becomes one blank, the bell character
    // vanishes, and the line separator U+2028 becomes a blank. That gives "Galley and pantry one".
    paste("name_field", u"Galley\r\nand\tpantry\u0007\u2028one"_qs);
    EXPECT_EQ(textOf("name_field"), "Galley and pantry one");
    tap("save_btn");
    finishRequests();
    EXPECT_FALSE(isShowing("EditAreaView"));
    EXPECT_TRUE(storedArea("Galley and pantry one"));
}

// Takes one rename through a refusal, then a silence, then a late success. The editor must stay
// with the typed name through the first two, and leave once the areas read from the gateway hold
// the new name.
TEST_P(AreaEditorJourney, TheEditorClosesOnlyOnceTheGatewayHasTakenTheSave)
{
    startInSampleHome();
    open<EditAreaView>(area("Kitchen"));
    type("name_field", "Galley");
    gateway.server.faults.refuse("Areas_EditArea");
    tap("save_btn");
    expectMessage("Error", "The area could not be saved, please try again.");
    EXPECT_TRUE(isShowing("EditAreaView"));
    EXPECT_EQ(textOf("name_field"), "Galley");

    // Frozen: the gateway carries the rename out long after the link has given up on it.
    gateway.server.faults.delay("Areas_EditArea", 15s);
    tap("save_btn");
    // Five seconds are still within the wait for an answer, so neither a message nor a closed
    // editor may show yet.
    clock.advance(5s);
    EXPECT_TRUE(isShowing("EditAreaView"));
    EXPECT_FALSE(MessagePopup::Instance().isOpen());
    waitFor(AwaitedAnswer::text());
    // The link has not dropped: the words say what the app does, whether or not it did.
    EXPECT_EQ(app->messagePopup()->message(),
              "No answer from the gateway. It may still carry out the change; "
              "the app reads it again once the gateway answers again.");
    screenshot("area-editor-unanswered");
    expectMessage(AwaitedAnswer::TITLE, AwaitedAnswer::text());
    EXPECT_TRUE(isShowing("EditAreaView"));
    EXPECT_EQ(textOf("name_field"), "Galley");
    EXPECT_FALSE(storedArea("Galley"));

    // The 5 seconds above, the wait for the message and these 10 seconds together exceed the 15
    // second delay, so the gateway has carried out the rename by now. The app does not know it
    // until it reads the areas again.
    clock.advance(10s);
    ASSERT_TRUE(storedArea("Galley"));
    gateway.server.closeLinks();
    // `getAreas()` may hold nothing while the link is down. The empty list then gives a count of 0
    // and the wait goes on until the areas have been read over the new link.
    waitUntil([&] {
        return std::ranges::count(communications().getAreas().value_or(QList<Area>()), "Galley",
                                  &Area::areaName);
    });

    // The areas read again hold the rename, which the editor takes as the answer that never came.
    finishRequests();
    EXPECT_FALSE(isShowing("EditAreaView"));
}

// Beside the editor, the home follows the list that brings the rename: reading it once more would find
// nothing new, which is no news after an update. A phone's home, built anew as the user comes back to it,
// shows that list without telling that nothing was updated.
TEST_P(AreaEditorJourney, AnAppliedRenameIsNotToldAsNoUpdate)
{
    startInSampleHome();
    // Starting the home can show the same words. They must be gone first, or the check after the
    // save would mistake the old notice for a new one.
    waitUntilGone("No items updated", 2s);
    open<EditAreaView>(area("Kitchen"));
    type("name_field", "Galley");
    tap("save_btn");
    // The notice is passing, so it has to be watched for straight after the save. The result is
    // judged at the end, after the rename itself has been checked.
    const bool told = showsWithin("No items updated", 3s);
    finishRequests();
    EXPECT_FALSE(isShowing("EditAreaView"));
    EXPECT_TRUE(storedArea("Galley"));
    EXPECT_TRUE(sees("Galley"));
    EXPECT_FALSE(told);
}

// The gateway keeps the name without the blanks at its ends, and the list that shows the save says so.
TEST_P(AreaEditorJourney, ANameWithBlanksAtItsEndsIsSavedAsTheGatewayKeepsIt)
{
    startInSampleHome();
    open<EditAreaView>(area("Kitchen"));
    type("name_field", "  Galley ");
    tap("save_btn");
    finishRequests();
    EXPECT_FALSE(isShowing("EditAreaView"));
    // A popup here would mean that the trimmed name was taken for a failed save. Its text is added
    // to the test's output to show which message it was.
    EXPECT_FALSE(MessagePopup::Instance().isOpen()) << MessagePopup::Instance().message().toStdString();
    EXPECT_TRUE(storedArea("Galley"));
}

TEST_P(AreaEditorJourney, LeavingWithChangesAsks)
{
    startInSampleHome();
    open<EditAreaView>(area("Kitchen"));
    // Nothing was changed, so Save just closes the editor. The loop's first check confirms that no
    // request went out for it.
    tap("save_btn");
    EXPECT_FALSE(isShowing("EditAreaView"));

    // The order matters. The check for no sent edits at the top of the second round proves that
    // "No" sent nothing, and it would fail if "Yes" came first.
    for (const QString answer : {"No", "Yes"}) {
        finishRequests();
        EXPECT_THAT(sent("Areas_EditArea"), IsEmpty());
        open<EditAreaView>(area("Kitchen"));
        tap("pic_callout");
        tap("office.jpg");
        tap("Edit Kitchen > back_button");
        EXPECT_TRUE(sees("Do you want to save changes made to this area?"));
        tap(answer);
        finishRequests();
        EXPECT_FALSE(isShowing("EditAreaView"));
    }
    finishRequests();
    EXPECT_EQ(storedArea("Kitchen")->picture, "/office.jpg");
}

// "All Devices" is kept by the app alone, under `Area::LOCAL_ID`. Its new name must show in the
// app's areas at once, with no edit request to the gateway.
TEST_P(AreaEditorJourney, TheLocalAreaIsRenamedWithoutTheGateway)
{
    startInSampleHome();
    open<EditAreaView>(area("All Devices"));
    type("name_field", "Everything");
    tap("save_btn");
    EXPECT_EQ(area("Everything").areaID, Area::LOCAL_ID);
    EXPECT_THAT(sent("Areas_EditArea"), IsEmpty());
}

TEST_P(AreaEditorJourney, AFailedUploadKeepsTheOldPicture)
{
    using Fault = sim::WebServices::Fault;
    startInSampleHome();
    open<EditAreaView>(area("Kitchen"));
    openPictureView("gallery");
    pick(writePhoto());

    // A garbled answer is told as a failure to save, whereas a failing or silent service is told
    // as a failure to upload. Only the first element names its type, and the braced ones after it
    // take theirs from it.
    for (const auto &[fault, text] : {std::pair{Fault::Garbled, "Error saving the picture, please try again"},
                                      {Fault::Failing, "Error uploading the picture, please try again"},
                                      {Fault::Silent, "Error uploading the picture, please try again"}}) {
        web().setFault(sim::WebServices::PICTURES, fault);
        tap("save_btn");
        expectMessage("Error", text);
        EXPECT_TRUE(isShowing("MediaEditView"));
    }
    tap("Edit Picture Source > back_button");
    // A picture that failed to upload must not count as a change of the area, so this save closes
    // over an unchanged area and sends no edit.
    tap("save_btn");
    finishRequests();
    EXPECT_THAT(sent("Areas_EditArea"), IsEmpty());
}

TEST_P(AreaEditorJourney, AnUploadServiceThatCannotBeTrustedIsASecurityError)
{
    // Has to exist before the home starts, because its address goes into the settings the app
    // starts with.
    RefusingTlsServer service;
    startInSampleHome({{"servers/upload", service.address()}});
    open<EditAreaView>(area("Kitchen"));
    openPictureView("gallery");
    pick(writePhoto());
    tap("save_btn");
    expectMessage("Security Error", "There was an error saving the file, please try again");
    EXPECT_TRUE(isShowing("MediaEditView"));
    EXPECT_TRUE(isEnabled("save_btn"));
    EXPECT_TRUE(web().pictures.files.isEmpty());
}

TEST_P(AreaEditorJourney, WhatGivesNoPictureGetsAMessage)
{
    // Two different lacks are played. Without camera support the page is refused with a message.
    // With support but no camera, the page opens, says why it is empty and keeps its shutter
    // button disabled.
    media.cameraSupport = false;
    startInSampleHome();
    open<EditAreaView>(area("Kitchen"));
    openPictureView("camera");
    expectMessage("Error", "Camera not available on this device");

    media.cameraSupport = true;
    media.cameras = 0;
    openPictureView("camera");
    EXPECT_TRUE(sees("No camera could be opened. Check that one is connected and not in use."));
    EXPECT_FALSE(isEnabled("take_btn"));
    screenshot("picture-no-camera");
    press(Qt::Key_Escape);

    openPictureView("gallery");
    // The name ends like a picture's but the content is none, so this shows that the file is
    // judged by its content.
    pick(writeFile("text.jpg", "no picture"));
    expectMessage("Error", "The file could not be read as a picture, please select a different one");
    // This file is no picture either, yet the message is about its size. The size is therefore
    // checked before the content is read.
    pick(writeFile("huge.jpg", QByteArray(3'000'000, 'x')));
    expectMessage("Error", "File size exceeds 2MB please select a different one");
    EXPECT_FALSE(isEnabled("save_btn"));

    // The second picker comes from this button. The two rejected files opened none by themselves,
    // so the count is 2. Cancelling with no picture chosen leads back to the area editor.
    tap("choose_btn");
    EXPECT_EQ(media.pickersOpened, 2);
    MediaManager::Instance().cancelSelection();
    settle();
    EXPECT_TRUE(isShowing("EditAreaView"));
}

TEST_P(AreaEditorJourney, TheLastPhotoIsUploadedAndTheCameraAlwaysReleased)
{
    startInSampleHome();
    open<EditAreaView>(area("Kitchen"));
    openPictureView("camera");
    EXPECT_TRUE(media.isCameraOpen());
    // Plays a camera that breaks while the page is open. Taking a photo becomes impossible, but
    // the camera is still held until the page is left.
    MediaManager::Instance().raise(MediaManager::ON_CAMERA_ERROR);
    settle();
    EXPECT_FALSE(isEnabled("take_btn"));
    press(Qt::Key_Escape);
    EXPECT_FALSE(media.isCameraOpen());

    openPictureView("camera");
    EXPECT_FALSE(isEnabled("save_btn"));
    for (const QColor color : {Qt::red, Qt::blue}) {
        clock.advance(1s);
        media.pointCameraAt(color);
        tap("take_btn");
        // `hasImage` alone is not enough: in the second round it is still true from the red photo.
        // The colour of the shown picture tells that the new photo has arrived.
        waitUntil([&] {
            return app->contentActiveView()->property("hasImage").toBool()
                   && find("take_img").property("image").value<QImage>().pixelColor(9, 9) == color;
        });
    }
    screenshot("picture-camera");
    tap("save_btn");
    expectMessage("Upload complete", "The picture was successfuly saved");
    EXPECT_FALSE(media.isCameraOpen());
    finishRequests();
    ASSERT_THAT(web().pictures.files, SizeIs(1));
    // Pure red has a blue part of 0, so a value above 240 means the second photo was uploaded. A
    // bound is used because encoding a picture can shift its colours slightly.
    EXPECT_GT(QImage::fromData(web().pictures.files.first()).pixelColor(100, 100).blue(), 240);
    EXPECT_EQ(storedArea("Kitchen")->picture, uploadedPicture());

    // The upload has already stored the picture with the area, so leaving must not ask about
    // changes.
    tap("Edit Kitchen > back_button");
    EXPECT_FALSE(isShowing("EditAreaView")) << "nothing is left to save";
}

TEST_P(AreaEditorJourney, ThePlatformsPickerDeliversAFileOrCancels)
{
    startInSampleHome();
    // Replaces the test's media devices with the platform's own, so the real file picker is shown
    // instead of a counted call.
    SystemMediaDevices platform(app->window());
    MediaManager::Instance().setDevices(&platform);
    EXPECT_TRUE(MediaManager::Instance().IsCameraAvailable());
    // The folder gets one file the picker should list, one it should hide and an empty subfolder.
    // The checks below tell the three apart.
    const QString photo = writePhoto();
    writeFile("notes.txt", "not a picture");
    ASSERT_TRUE(QDir(folder.path()).mkdir("Holidays"));
    open<EditAreaView>(area("Kitchen"));

    openPictureView("gallery");
    type("Folder", folder.path() + '\n');
    EXPECT_TRUE(sees("file_picker > photo.jpg"));
    EXPECT_TRUE(sees("file_picker > Holidays"));
    EXPECT_FALSE(sees("notes.txt"));
    for (const char *control : {"Parent folder", "Folder", "Holidays", "photo.jpg", "Cancel", "Close"})
        EXPECT_GE(find(control).height(), 44) << control;
    screenshot("picture-picker");
    // From the folder's path, the keyboard reaches the first row and opens it.
    press(Qt::Key_Tab);
    press(Qt::Key_Return);
    EXPECT_TRUE(sees("This folder holds no folders or pictures."));
    tap("Parent folder");
    // The field shows the path in the platform's own notation, so the expected path is converted
    // before comparing.
    EXPECT_EQ(textOf("Folder"), QDir::toNativeSeparators(folder.path()));
    type("Folder", "Elsewhere\n");
    EXPECT_TRUE(sees("There is no folder or image file there."));
    tap("Cancel");
    EXPECT_FALSE(sees("file_picker"));
    EXPECT_TRUE(isShowing("EditAreaView"));

    // A typed path chooses the file, as a tap on its row does.
    openPictureView("gallery");
    type("Folder", photo + '\n');
    EXPECT_FALSE(sees("file_picker"));
    EXPECT_TRUE(isEnabled("save_btn"));
    tap("Choose another file");
    type("Folder", folder.path() + '\n');
    tap("photo.jpg");
    EXPECT_FALSE(sees("file_picker"));
    EXPECT_TRUE(isEnabled("save_btn"));
}

// A new area's form, as the app filled it in, has nothing to ask about; Save stores it though.
TEST_P(AreaEditorJourney, AnUntouchedNewAreaLeavesWithoutAsking)
{
    startInSampleHome();
    open<EditAreaView>();
    EXPECT_EQ(textOf("name_field"), "New Area_1");
    press(Qt::Key_Escape);
    EXPECT_FALSE(app->messagePopup()->isOpen()) << app->messagePopup()->message();
    EXPECT_FALSE(isShowing("EditAreaView"));

    open<EditAreaView>();
    // Typing a name and then the suggested one again leaves the text as it was. Save must still
    // create the area, since a new area is not stored until then.
    type("name_field", "Studio");
    type("name_field", "New Area_1");
    tap("save_btn");
    finishRequests();
    EXPECT_TRUE(storedArea("New Area_1"));
}

// Parameterized tests run only when their suite is instantiated, so this line must stay together
// with the fixture's tests.
IN_BOTH_LAYOUTS(AreaEditorJourney);

// Adds nothing to the base, but gives these tests a suite of their own, which is instantiated
// separately below.
class MembershipJourney : public EditorJourney
{};

TEST_P(MembershipJourney, AnAreaTakesAndGivesUpDevices)
{
    startInSampleHome();
    open<AreaDeviceRelationView>(area("Kitchen"));
    waitFor("No items updated");
    screenshot("membership-devices");
    EXPECT_FALSE(isChecked("Floor lamp > switch"));

    tap("Floor lamp > switch");
    EXPECT_TRUE(sees("The device is being added"));
    expectMessage("Operation successful", "Device successfully added");
    tap("Coffee maker > switch");
    expectMessage("Operation successful", "Device successfully removed");
    EXPECT_TRUE(holds("Kitchen", "Floor lamp"));
    EXPECT_FALSE(holds("Kitchen", "Coffee maker"));
    EXPECT_TRUE(isChecked("Floor lamp > switch"));
    // `find` throws when nothing matches, so the exception is the proof that this entry is not
    // offered as a device to add.
    EXPECT_THROW(find("Messenger"), std::runtime_error);
}

// Opens the page from the other side, with a device whose rows are areas. The switch has to follow
// what the gateway did, not what was tapped.
TEST_P(MembershipJourney, AChangeThatDidNotHappenIsAnErrorAndIsTakenBack)
{
    startInSampleHome();
    open<AreaDeviceRelationView>(device("Floor lamp"));
    screenshot("membership-areas");
    EXPECT_THAT(texts("items_list"), testing::Not(testing::Contains("All Devices")));

    sim::Faults &faults = gateway.server.faults;
    // The two plans are used up in order: the first attempt is refused, and the second gets an
    // answer of "0". Both count as a change that did not happen.
    faults.refuse("Areas_AddNode");
    faults.answer("Areas_AddNode", {"0"});
    for (int attempt = 0; attempt < 2; ++attempt) {
        tap("items_list > Kitchen > switch");
        expectMessage("Error", "The device could not be added, please try again.");
        EXPECT_FALSE(isChecked("items_list > Kitchen > switch"));
    }
    // Unanswered, the change may still be carried out: that is no refusal.
    faults.drop("Areas_AddNode");
    tap("items_list > Kitchen > switch");
    expectMessage(AwaitedAnswer::TITLE, AwaitedAnswer::text());
    EXPECT_FALSE(isChecked("items_list > Kitchen > switch"));

    faults.refuse("Areas_RemoveNode");
    tap("items_list > Living Room > switch");
    expectMessage("Error", "The device could not be removed, please try again.");
    EXPECT_TRUE(isChecked("items_list > Living Room > switch"));
}

// Neither the change nor the areas read after it are answered in the silence. The gateway carries the
// change out when it goes on, and the areas read once it is heard from show it.
TEST_P(MembershipJourney, AChangeMadeInASilenceShowsOnceTheGatewayIsHeardAgain)
{
    startInSampleHome();
    open<AreaDeviceRelationView>(device("Floor lamp"));
    // A freeze stops the gateway from answering at all, unlike a dropped request, so what was sent
    // is still carried out after the thaw.
    gateway.server.freeze();
    tap("items_list > Kitchen > switch");
    clock.advance(27s);
    EXPECT_TRUE(sees(AwaitedAnswer::text()));
    EXPECT_EQ(app->messagePopup()->title(), AwaitedAnswer::TITLE);
    EXPECT_FALSE(isChecked("items_list > Kitchen > switch"));
    gateway.server.thaw();

    waitUntil([&] { return isChecked("items_list > Kitchen > switch"); }, 5s);
    EXPECT_TRUE(holds("Kitchen", "Floor lamp"));
    EXPECT_FALSE(app->messagePopup()->isOpen());
}

TEST_P(MembershipJourney, AnEmptyFreshListClearsTheRows)
{
    startInSampleHome();
    const Area kitchen = area("Kitchen");
    clock.advance(481s);
    // Repeats for every read. Otherwise a second read would bring the real devices back and hide
    // the empty state.
    gateway.server.faults.answer("Node_GetAllNodesJson", {"0", "[]"}, sim::ALWAYS);
    open<AreaDeviceRelationView>(kitchen);
    EXPECT_TRUE(sees("Floor lamp"));
    // The empty page says it, and the strip does not say it again.
    waitFor("No devices");
    // `advanceUntil` tells whether the condition was met in time, so false means the strip stayed
    // silent for the whole 2 seconds.
    EXPECT_FALSE(clock.advanceUntil([&] { return sees("There are no items configured."); }, 2s));
    EXPECT_FALSE(sees("Floor lamp"));
    screenshot("membership-empty");
}

TEST_P(MembershipJourney, ItConnectsByItselfOrSaysWhyNot)
{
    startInSampleHome();
    // Taken before the link is closed, as the lookup relies on the devices the app has read.
    const Device lamp = device("Floor lamp");
    communications().closeConnection();
    open<AreaDeviceRelationView>(lamp);
    waitFor("items_list > Living Room");
    EXPECT_TRUE(isEnabled("items_list > Living Room > switch"));
    finishRequests();

    // Goes offline before the link is closed, so the page's own attempt to connect cannot succeed
    // in between.
    gateway.server.setOnline(false);
    communications().closeConnection();
    open<AreaDeviceRelationView>(lamp);
    waitFor("Gateway offline, check connections.");
}

IN_BOTH_LAYOUTS(MembershipJourney);

} // namespace
