/*
 * Checks that Files replaces a file as a whole or leaves the old one untouched, and that missing
 * files are an ordinary answer, not an error. The fixture supplies the scratch folder, its file
 * listing and the captured log. Each test therefore looks at three things together: the returned
 * value, what is left in the folder, and what was logged.
 */
#include <gtest/gtest.h>
#include <sys/resource.h>

#include <csignal>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>

#include "TempDataFolder.h"
#include "engine/platform/Files.h"

namespace {

using engine::Files;
using engine::LogLevel;

using FilesTest = TempDataFolder;

// Lowers the largest file this process may write, so a write fails part way as on a full disk.
class FileSizeLimit {
public:
    explicit FileSizeLimit(rlim_t bytes) {
        getrlimit(RLIMIT_FSIZE, &saved_);
        // Passing the limit raises SIGXFSZ, which ends the process by default. Ignored, it lets
        // the write fail with an error instead.
        previousHandler_ = std::signal(SIGXFSZ, SIG_IGN);
        rlimit limit = saved_;
        // Only the soft limit drops; an unprivileged process could not raise a lowered hard limit
        // again.
        limit.rlim_cur = bytes;
        setrlimit(RLIMIT_FSIZE, &limit);
    }
    ~FileSizeLimit() {
        // The limit goes back before the handler, so the signal stays ignored for as long as the
        // low limit holds.
        setrlimit(RLIMIT_FSIZE, &saved_);
        std::signal(SIGXFSZ, previousHandler_);
    }

private:
    rlimit saved_{};
    void (*previousHandler_)(int) = nullptr;
};

}  // namespace

TEST_F(FilesTest, WriteAtomicReplacesTheWholeFileAndReadsBack) {
    std::filesystem::path file = folder / "save.json";
    ASSERT_TRUE(Files::WriteAtomic(file, "a much longer first version"));
    // The length is given because the text holds a zero byte: 6 + 1 + 5 = 12. Without it the
    // string would end at "second".
    ASSERT_TRUE(Files::WriteAtomic(file, std::string("second\0bytes", 12)));
    EXPECT_EQ(Files::ReadText(file), std::string("second\0bytes", 12));
    auto bytes = Files::ReadBytes(file);
    ASSERT_TRUE(bytes.has_value());
    EXPECT_EQ(bytes->size(), 12u);
    EXPECT_EQ(FileNames(), std::vector<std::string>{"save.json"});
    EXPECT_TRUE(log.Entries().empty());
}

TEST_F(FilesTest, FailedWriteKeepsTheOldFileAndLeavesNoTemporaryFile) {
    struct Case {
        const char* name;
        std::filesystem::path target;
        std::function<void()> fault;  // runs the write under the fault
    };
    const std::string big(64 * 1024, 'x');
    std::filesystem::path file = folder / "save.json";
    std::filesystem::create_directory(folder / "a-folder");
    const Case cases[] = {
        {"disk full part way", file,
         [&] {
             // Lets 1024 of the 65536 bytes through. The guard ends with the lambda, so the checks
             // below run without the limit.
             FileSizeLimit limit(1024);
             EXPECT_FALSE(Files::WriteAtomic(file, big));
         }},
        {"target is a folder", folder / "a-folder",
         [&] { EXPECT_FALSE(Files::WriteAtomic(folder / "a-folder", "x")); }},
        {"folder missing", folder / "nowhere" / "save.json",
         [&] { EXPECT_FALSE(Files::WriteAtomic(folder / "nowhere" / "save.json", "x")); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Every case starts from a good file and an empty log, so the error found afterwards is
        // its own.
        ASSERT_TRUE(Files::WriteAtomic(file, "old"));
        log.Clear();
        c.fault();
        EXPECT_EQ(Files::ReadText(file), "old");
        EXPECT_TRUE(log.ContainsPart(LogLevel::Error, "Cannot write " + c.target.string()));
        EXPECT_EQ(FileNames(), (std::vector<std::string>{"a-folder", "save.json"}));
    }
}

TEST_F(FilesTest, MissingFilesReadAsNothingAndDeleteIsQuiet) {
    std::filesystem::path file = folder / "gone.txt";
    EXPECT_FALSE(Files::Exists(file));
    EXPECT_EQ(Files::ReadText(file), std::nullopt);
    EXPECT_EQ(Files::ReadBytes(file), std::nullopt);
    // Deleting a file that is not there counts as success.
    EXPECT_TRUE(Files::Delete(file));
    ASSERT_TRUE(Files::WriteAtomic(file, "x"));
    EXPECT_TRUE(Files::Exists(file));
    EXPECT_TRUE(Files::Delete(file));
    EXPECT_FALSE(Files::Exists(file));
    EXPECT_TRUE(log.Entries().empty());
}
