/*
 * Edits a working copy of an area and treats a save as done when an area list shows it. The form
 * and the picture chooser write into m_area, save() sends a copy, and a list with the expected
 * record leads to accept(). Pictures are stored by a separate view on top, so uncovered() has to
 * find the area again and rebuild the working copy around it. Until a list supplies the real id,
 * the area carries UNSAVED_ID, on which isNew() rests.
 */
#include "ui/views/areas/EditAreaView.h"

#include "platform/Numbers.h"
#include "shared/controllers/CommunicationsController.h"
#include "ui/Quenlith.h"
#include "ui/views/HomeView.h"
#include "ui/views/SaveChecks.h"

#include <cmath>

namespace {

constexpr QStringView NAME_PREFIX = u"New Area_";

// Finds the prefix anywhere in the name, so "My New Area_7" gives 7. A name without it, or with a
// rest that wholeNumber() rejects, gives 0 and so doesn't raise the highest number.
quint32 numberIn(const QString &name)
{
    constexpr double WRAP = 0x1p32;
    const qsizetype start = name.indexOf(NAME_PREFIX);
    if (start < 0)
        return 0;
    const double number = wholeNumber(name.mid(start + NAME_PREFIX.size())).value_or(0);
    // Numbers wrap at 2^32, so 4294967298 becomes 2. The step through qint64 matters for negative
    // values, as converting a negative double straight to an unsigned type is undefined.
    return quint32(qint64(std::fmod(number, WRAP)));
}

Area newArea()
{
    return {.areaID = UNSAVED_ID,
            .areaName = EditAreaView::nextAreaName(
                CommunicationsController::Instance().getAreas().value_or(QList<Area>())),
            .picName = "default.jpg"};
}

// The tab is recognised by its class name as text, so renaming AreasView would stop the reload
// without a build error. With another menu view or tab active nothing happens.
void reloadOverviewBeside()
{
    auto *home = qobject_cast<HomeView *>(Quenlith::Instance().menuActiveView());
    View *tab = home ? home->main_tab_navigator()->activeView() : nullptr;
    if (tab && tab->inherits("AreasView"))
        tab->refresh();
}

} // namespace

EditAreaView::EditAreaView(const std::optional<Area> &area)
    : EditorView(area ? QString("Edit " + area->areaName) : QString("New Area"),
                 "Do you want to save changes made to this area?", "Area")
    , m_area(area ? *area : newArea())
{
    setKeptWhenCovered(true);
    connect(m_name, &FormField::changed, this, [this] { m_area->areaName = m_name->text(); });
    connect(&m_picture, &PictureChooser::nameChanged, this, [this] { m_area->picName = m_picture.name(); });
    // The picture view receives the area with the name typed so far, and saving a picture there
    // stores that name as well.
    connect(&m_picture, &PictureChooser::ownPictureWanted, this, [this](MediaEditView::Request request) {
        Quenlith::Instance().pushContentView<MediaEditView>(request, *m_area);
    });
}

QString EditAreaView::nextAreaName(const QList<Area> &areas)
{
    // Gaps aren't filled: 2 and 5 lead to 6, and an empty list to 1. The 64-bit type keeps
    // 4294967295 + 1 from wrapping to 0.
    qint64 highest = 0;
    for (const Area &area : areas)
        highest = std::max<qint64>(highest, numberIn(area.areaName));
    return NAME_PREFIX.toString() + QString::number(highest + 1);
}

void EditAreaView::save()
{
    // A new area is stored although nothing was changed in it.
    if (!isNew() && !isChanged()) {
        close();
        return;
    }
    if (!SaveChecks::isName(m_name->text(), "area"))
        return;
    auto &communications = CommunicationsController::Instance();
    // The gateway's areas come as a list, which the overview follows; the local area is kept here alone.
    if (m_area->areaID == Area::LOCAL_ID) {
        communications.saveOrUpdate(*m_area);
        reloadOverviewBeside();
        accept(*m_area);
        return;
    }
    // A second Save while the first is unanswered does nothing, so a new area isn't sent twice.
    if (m_answer.isActive() || !SaveChecks::isConnected())
        return;

    // The editor stays, with its edits, until a list shows what the gateway made of the save.
    Area sent = *m_area;
    // The lists are compared with the name in this form, while the working copy keeps the text as
    // typed.
    sent.areaName = SaveChecks::storedName(sent.areaName);
    // The ids are noted before sending, as a new area has none to look for. With 1 and 2 known, an
    // area 3 with the same name and picture is taken as the one just added.
    QList<int> known;
    for (const Area &area : communications.getAreas().value_or(QList<Area>()))
        known.append(area.areaID);
    const auto findSent = [sent, known](const QList<Area> &areas) {
        return std::ranges::find_if(areas, [&](const Area &area) {
            const bool same =
                sent.areaID == UNSAVED_ID ? !known.contains(area.areaID) : area.areaID == sent.areaID;
            return same && area.areaName == sent.areaName && area.picName == sent.picName;
        });
    };
    // The wait is set up before saveOrUpdate() sends anything. Its last step dereferences
    // findSent() unchecked, so it relies on getting a list that the test has accepted.
    m_answer.start(
        {"Areas_AddArea", "Areas_EditArea", "Areas_AddNode"},
        VelluneCommunicationEvent::ON_GET_AREAS_SUCCEEDED,
        [findSent](const QList<Area> &areas) { return findSent(areas) != areas.end(); },
        "The area could not be saved, please try again.",
        [this, typed = *m_area, findSent](const QList<Area> &areas) {
            Area stored = typed;
            stored.areaID = findSent(areas)->areaID;
            accept(stored);
        },
        [] { CommunicationsController::Instance().getAreas(true); });
    communications.saveOrUpdate(sent);
    if (isNew() || !communications.IsFeaturePresent("get_single_item"))
        communications.getAreas(true);
}

// Edits made since sending keep the editor open: if "Kitchen" was sent and the field now says
// "Kitchen 2", the area counts as saved but changed.
void EditAreaView::accept(const Area &stored)
{
    // A new area has its number now, and what the user changed after a silence stays, as a change.
    m_area->areaID = stored.areaID;
    m_area.markSaved(stored);
    m_saved = true;
    if (!isChanged())
        close();
}

void EditAreaView::opened()
{
    m_name->reset(m_area->areaName);
    m_picture.setName(m_area->picName);
}

void EditAreaView::uncovered()
{
    const std::optional<Area> sent = returnedObject<Area>();
    if (!sent)
        return;
    m_picture.setName(sent->picName);

    // Until the gateway has told the id of a new area, saving would add it a second time.
    if (isNew())
        beginWaitForGateway("Saving...", {"Areas_AddArea", "Areas_GetAreas"});
    auto &communications = CommunicationsController::Instance();
    communications.subscribe(
        VelluneCommunicationEvent::ON_GET_AREAS_SUCCEEDED, this,
        [this, picture = sent->picName](const QList<Area> &areas) { findAreaSavedWith(picture, areas); });
    // The list with the new picture may have come while the picture view was still on top, so the
    // areas already known are searched too.
    const QList<Area> known = communications.getAreas().value_or(QList<Area>());
    if (std::ranges::count(known, sent->picName, &Area::picName) > 0)
        findAreaSavedWith(sent->picName, known);
}

std::any EditAreaView::createReturnObject() const
{
    // The original is the state last stored, so typing that was never saved isn't returned.
    return m_saved ? std::any(m_area.original()) : std::any();
}

/// No two uploads have the same name, so the picture tells the area.
void EditAreaView::findAreaSavedWith(const QString &picture, const QList<Area> &areas)
{
    endWait();
    const auto stored = std::ranges::find(areas, picture, &Area::picName);
    if (stored == areas.end())
        return;
    // The stored record becomes the new original and the form's values are put back over it, so a
    // name typed but not stored still counts as a change.
    m_area = WorkingCopy(*stored);
    m_area->areaName = m_name->text();
    m_area->picName = m_picture.name();
    m_saved = true;
}
