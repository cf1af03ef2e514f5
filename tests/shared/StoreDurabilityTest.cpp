#include "fixtures/CoreFixture.h"
#include "shared/controllers/PersistenceController.h"

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>

namespace {

/// Limits the size of the files that this process writes. A write past the limit raises SIGXFSZ.
void limitFileSize(rlim_t bytes)
{
    rlimit limit{};
    getrlimit(RLIMIT_FSIZE, &limit);
    limit.rlim_cur = std::min(bytes, limit.rlim_max);
    setrlimit(RLIMIT_FSIZE, &limit);
}

class StoreDurability : public CoreTest
{
protected:
    static int saveAnother()
    {
        return PersistenceController::Instance().saveServerConnection(
            {.ConnectionID = UNSAVED_ID, .ConnectionName = "Cabin"});
    }

    void expectOnlyTheFirstConnection()
    {
        restart();
        EXPECT_THAT(PersistenceController::Instance().loadConnections(), testing::ElementsAre(first));
    }

    static constexpr std::array<rlim_t, 3> ROOM_LEFT{0, 1, 300};
    const Connection first = addConnection();
};

TEST_F(StoreDurability, AFullDiskLosesNoConnection)
{
    for (const rlim_t room : ROOM_LEFT) {
        const auto previous = std::signal(SIGXFSZ, SIG_IGN);
        limitFileSize(room);
        const int result = saveAnother();
        limitFileSize(RLIM_INFINITY);
        std::signal(SIGXFSZ, previous);
        EXPECT_EQ(result, -1);
        expectOnlyTheFirstConnection();
    }
}

TEST_F(StoreDurability, BeingKilledInTheMiddleOfAWriteLosesNoConnection)
{
    for (const rlim_t room : ROOM_LEFT) {
        const pid_t writer = fork();
        if (writer == 0) {
            std::signal(SIGXFSZ, [](int) { ::raise(SIGKILL); });
            limitFileSize(room);
            saveAnother();
            _exit(0);
        }
        int status = 0;
        ASSERT_EQ(waitpid(writer, &status, 0), writer);
        ASSERT_TRUE(WIFSIGNALED(status));
        expectOnlyTheFirstConnection();
    }
}

} // namespace
