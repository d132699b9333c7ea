/*
 * Kills the real program at random moments while it writes its save, then boots the game in this
 * process from whatever is left on disk. Pipes and inotify descriptors are both read as streams of
 * text, which tell when the level is loaded and when the temporary files come and go. The length
 * of a whole save is measured first, so that the kills fall within it. Each boot must then show
 * either the old save or the new one, complete and not marked as damaged.
 */
#include <fcntl.h>
#include <poll.h>
#include <spawn.h>
#include <sys/inotify.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <random>

#include <fmt/format.h>

#include "support/Rounds.h"
#include "world/state/SaveTest.h"

namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

constexpr int kPatienceMilliseconds = 120'000;

/// What a descriptor gives, for waiting until a certain text has come.
class Stream {
public:
    explicit Stream(int descriptor) : descriptor(descriptor) {}
    Stream(const Stream&) = delete;
    // The stream owns its descriptor, and copying is ruled out so that it is closed once.
    ~Stream() { close(descriptor); }

    void WaitFor(std::string_view text) {
        // Searches all that has come so far, since a text may be split between two reads or have
        // arrived during an earlier wait.
        while (seen.find(text) == seen.npos) {
            char block[4096];
            pollfd request{descriptor, POLLIN};
            // A timeout, a failed poll and the end of the stream all give 0 or less, and the wait
            // then ends in an exception instead of hanging.
            const auto count =
                poll(&request, 1, kPatienceMilliseconds) == 1 ? read(descriptor, block, sizeof block) : 0;
            if (count <= 0) throw std::runtime_error(fmt::format("No \"{}\" came after: {}", text, seen));
            seen.append(block, count);
        }
    }

private:
    int descriptor;
    std::string seen;
};

/// The shipped program, in a window that nobody sees and with no way to the network.
class GameProcess {
public:
    explicit GameProcess(const fs::path& dataHome) {
        std::string program = fs::read_symlink("/proc/self/exe").parent_path() / "glimmerfen";
        std::vector<std::string> settings{"XDG_DATA_HOME=" + dataHome.string(), "SDL_VIDEODRIVER=offscreen",
                                          "ALSOFT_DRIVERS=null", "http_proxy=http://127.0.0.1:1",
                                          "https_proxy=http://127.0.0.1:1"};
        // The pointers lead into the strings above, which have to live until the program is
        // started. The extra element stays null and ends the list.
        std::vector<char*> arguments{program.data(), nullptr}, environment(settings.size() + 1);
        std::ranges::transform(settings, environment.begin(), [](std::string& setting) { return setting.data(); });

        int ends[2];
        // The program inherits neither end by itself. The copy made onto its standard error below
        // does stay open in it.
        if (pipe2(ends, O_CLOEXEC) != 0) throw std::runtime_error("No pipe");
        log.emplace(ends[0]);
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_adddup2(&actions, ends[1], STDERR_FILENO);
        const int error = posix_spawn(&id, program.c_str(), &actions, nullptr, arguments.data(), environment.data());
        posix_spawn_file_actions_destroy(&actions);
        // As long as this process held the writing end, a program that died early would never
        // bring the end of the stream.
        close(ends[1]);
        // Throwing here keeps the destructor from running, where an id of 0 would send the signal
        // to the test's own process group.
        if (error != 0) throw std::runtime_error("The program does not start");
    }
    GameProcess(const GameProcess&) = delete;

    ~GameProcess() {
        kill(id, SIGKILL);
        // Collects the killed process, so that it is really gone, and no longer writing, when the
        // next step looks at the files.
        waitpid(id, nullptr, 0);
    }

    /// Asks it to quit once the level is there, which makes it save.
    void Quit() {
        log->WaitFor("info: Load\n");
        kill(id, SIGTERM);
    }

private:
    pid_t id = 0;
    std::optional<Stream> log;
};

class KilledWhileSavingTest : public SaveTest {
protected:
    KilledWhileSavingTest() {
        // The program is given the scratch folder as its data home and keeps its files in this
        // folder below it, so both work on the same save.
        outside.dataFolder = scratchFolder / "glimmerfen";
        Restart();
    }

    /// The names of the files to which that happens.
    int Watch(std::uint32_t events) {
        const int descriptor = inotify_init1(IN_CLOEXEC);
        inotify_add_watch(descriptor, outside.dataFolder.c_str(), events);
        return descriptor;
    }

    /// Kills the program that long after its save has begun to write, or else as the save ends. Answers when.
    Clock::duration KillDuringSave(std::optional<Clock::duration> delay) {
        // The watches have to stand before the program starts, or the events of its save could be
        // missed.
        Stream created(Watch(IN_CREATE)), deleted(Watch(IN_DELETE));
        GameProcess game(scratchFolder);
        game.Quit();
        created.WaitFor("save.json.tmp");
        const Clock::time_point start = Clock::now();
        // Deleting the backup is the last step of a save, so this measures a whole one.
        if (!delay) deleted.WaitFor("save.json.tmp.bak");
        // Sleeping would be far too coarse.
        while (delay && Clock::now() - start < *delay) {
        }
        // The time is taken first. Leaving the function then destroys the game before the streams,
        // and that is the kill.
        return Clock::now() - start;
    }

    // Lists what the kill has left, for instance " save.json save.json.tmp (cut)". A complete save
    // ends with a closing brace on a line of its own.
    std::string FilesLeft() {
        std::string names;
        for (const std::string suffix : {"", ".tmp", ".tmp.bak"}) {
            if (const auto text = Text(suffix))
                names += " save.json" + suffix + (text->ends_with("\n}") ? "" : " (cut)");
        }
        return names;
    }
};

TEST_F(KilledWhileSavingTest, TheNextStartIsWhollyOldOrWhollyNew) {
    BootMidWorld();
    // A start renames the bees, which tells the new save from the old one.
    const std::string oldSave = Replaced(*Text(), "beeBotStart0", "old");
    std::vector<Clock::duration> lengths;
    for (int i = 0; i < 3; ++i) lengths.push_back(KillDuringSave(std::nullopt));
    // The middle one of three, so that a single slow run does not stretch the range of delays.
    std::ranges::sort(lengths);

    std::mt19937 random(1);
    std::map<std::string, int> outcomes;
    for (int round = 0; round < Rounds(8); ++round) {
        PutSave(oldSave);
        // Picks a moment from 0 to 99.9 % of a usual save: with a length of 2 ms, a draw of 250
        // kills after 0.5 ms. The fixed seed repeats the same draws in each run.
        KillDuringSave(lengths[1] * (random() % 1000) / 1000);
        const std::string left = FilesLeft();
        SCOPED_TRACE("left:" + left);

        Boot();
        const bool isOld = Text() == oldSave;
        // A save that isn't the old text must carry the new name, which proves that it is the
        // program's own and not a mixture.
        ASSERT_TRUE(isOld || Saved().BeesData.at(0)->DataId == "beeBotStart0");
        ASSERT_EQ(Stats().World(), 7);
        ASSERT_EQ(Stats().Crystals(), kCrystals);
        ASSERT_EQ(CellAt(4, 5).CurrentCellState(), CellState::Egg);
        ASSERT_FALSE(Text(".damaged"));
        ++outcomes[(isOld ? "old from" : "new from") + left];
    }
    for (const auto& [outcome, count] : outcomes) fmt::print("{:4} {}\n", count, outcome);
}

}  // namespace
