#include "ui/views/AutomationListView.h"

#include "shared/controllers/CacheManager.h"
#include "ui/Quenlith.h"

namespace {

constexpr Milliseconds FILL_DELAY = 100ms;
constexpr Milliseconds NOTICE_TIME = 600ms;

} // namespace

AutomationListView::AutomationListView(const QString &title, const QString &cacheKey,
                                       const QStringList &reads)
    : View(title)
    , m_cacheKey(cacheKey)
    , m_reads(reads)
{}

void AutomationListView::awaitList(Timer::Callback applyCached)
{
    m_servedFromCache = bool(applyCached);
    beginListWait(m_servedFromCache ? "Updating..." : "Loading...");
    if (m_servedFromCache)
        m_pendingFill.startOnce(FILL_DELAY, std::move(applyCached));
}

void AutomationListView::awaitListAfterRemoval()
{
    beginListWait("Loading...");
    if (isTablet())
        Quenlith::Instance().replaceContentView<EmptyView>();
}

void AutomationListView::listArrived()
{
    m_pendingFill.stop();
    endWait();
    showLastList();
    m_empty = rows()->count() == 0;
    emit emptyChanged();

    // An empty list has its own page, which says so.
    const bool stale = CacheManager::Instance().oldObject(m_cacheKey);
    if (m_servedFromCache && stale)
        strip()->showNotice("Items updated", NOTICE_TIME);
    else if (m_servedFromCache && !m_empty && !isBuiltAgain())
        strip()->showNotice("No items updated", NOTICE_TIME);
    else
        strip()->hide();
    // The reading has been answered: later lists follow edits, whose outcomes are told where they were made.
    m_servedFromCache = m_servedFromCache && stale;
}

void AutomationListView::beginListWait(const QString &text)
{
    m_pendingFill.stop();
    // Each of the list's requests counts, as the list asked for may join a reading under way, of which
    // only the later steps are still to come.
    beginWaitForList(text, m_reads, [this] { showLastList(); });
}
