// The profile functions on real files: lookup rules, rewrites that keep the rest of the file,
// failed writes, and the configuration folder.
#include "platform/core/profile.h"
#include "platform/core/profile_file.h"

#include <QDir>
#include <QFileInfo>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <fstream>
#include <iterator>
#include <optional>
#include <ostream>
#include <string>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include "platform/core/profile_text.h"
#include "platform/core/types.h"
#include "support/case_names.h"
#include "support/fifo_feed.h"
#include "support/file_size_limit.h"
#include "support/pipe_feed.h"
#include "support/scoped_environment.h"
#include "support/temp_folder.h"
#include "support/unprivileged.h"

using namespace std::string_literals;

namespace {

const std::string kDefault = "<default>";

std::string ReadValue(const std::string& section, const std::string& key,
                      const std::string& fileName) {
    std::vector<char> buffer(4096);
    const int length =
        GetPrivateProfileString(section, key, kDefault, buffer.data(), 4096, fileName);
    EXPECT_EQ(length, static_cast<int>(std::string(buffer.data()).size()));
    return std::string(buffer.data(), static_cast<std::size_t>(length));
}

// Names in `folder` other than `file` that begin with its name, or with a dot and its name: what
// a write that did not clean up after itself would leave behind.
std::vector<std::string> LeftBehind(const std::string& folder, const std::string& file) {
    std::vector<std::string> names;
    const QString name = QString::fromStdString(file);
    for (const QString& entry :
         QDir(QString::fromStdString(folder))
             .entryList({name + "*", "." + name + "*"},
                        QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden)) {
        if (entry != name) {
            names.push_back(entry.toStdString());
        }
    }
    return names;
}

struct ReadCase {
    const char* name;
    std::optional<std::string> contents;  // no file at all when empty
    std::string section;
    std::string key;
    std::string expected;
};
void PrintTo(const ReadCase& row, std::ostream* out) {
    *out << row.name;
}

class ProfileRead : public ::testing::TestWithParam<ReadCase> {};

TEST_P(ProfileRead, FindsTheValueOrGivesTheDefault) {
    TempFolder temp;
    const ReadCase& row = GetParam();
    const std::string file = temp.Path() + "korvel.ini";
    if (row.contents) {
        temp.Write("korvel.ini", *row.contents);
    }
    EXPECT_EQ(ReadValue(row.section, row.key, file), row.expected);
}

INSTANTIATE_TEST_SUITE_P(
    Files, ProfileRead,
    ::testing::Values(
        ReadCase{"Plain", "[Defaults]\nMargins=1 2 3 4\n", "Defaults", "Margins", "1 2 3 4"},
        ReadCase{"NamesIgnoreCase", "[dEfAuLtS]\nMARGINS=5\n", "Defaults", "margins", "5"},
        ReadCase{"NamesAndValuesTrimmed", "  [ Defaults ]  \n\t Margins \t=  7 8 \t\n", "Defaults",
                 "Margins", "7 8"},
        ReadCase{"EqualsInValue", "[Defaults]\nA=b=c\n", "Defaults", "A", "b=c"},
        ReadCase{"EmptyValueIsNoDefault", "[Defaults]\nA=\n", "Defaults", "A", ""},
        ReadCase{"FirstKeyWins", "[Defaults]\nA=1\na=2\n", "Defaults", "A", "1"},
        ReadCase{"FirstSectionWins", "[Defaults]\nA=1\n[Defaults]\nA=2\n", "Defaults", "A", "1"},
        ReadCase{"LaterSectionOfSameNameUnread", "[Defaults]\nB=1\n[Other]\n[defaults]\nA=2\n",
                 "Defaults", "A", kDefault},
        ReadCase{"KeyOfAnotherSection", "[Other]\nA=1\n[Defaults]\nB=2\n", "Defaults", "A",
                 kDefault},
        ReadCase{"KeyBeforeAnySection", "A=1\n[Defaults]\nB=2\n", "Defaults", "A", kDefault},
        ReadCase{"CommentIsNoKey", "[Defaults]\n;A=1\n  ; A=2\n", "Defaults", "A", kDefault},
        ReadCase{"CrLfLines", "[Defaults]\r\nA=12\r\nB=3\r\n", "Defaults", "A", "12"},
        ReadCase{"NoFinalNewline", "[Defaults]\nA=12", "Defaults", "A", "12"},
        ReadCase{"MissingFile", std::nullopt, "Defaults", "A", kDefault},
        ReadCase{"EmptyFile", "", "Defaults", "A", kDefault},
        ReadCase{"TruncatedKeyLine", "[Defaults]\nA", "Defaults", "A", kDefault},
        ReadCase{"TruncatedHeader", "[Defa", "Defaults", "A", kDefault},
        ReadCase{"TruncatedNextHeader", "[Defaults]\nA=1\n[Oth", "Defaults", "A", "1"},
        ReadCase{"BinaryAround", "\0\x01\xff[x\0]\n\0\0\n[Defaults]\nA=3\0junk\nB=4\n"s, "Defaults",
                 "B", "4"},
        ReadCase{"ByteOrderMark", "\xEF\xBB\xBF[Defaults]\nA=1\n", "Defaults", "A", "1"},
        ReadCase{"ByteOrderMarkCrLf", "\xEF\xBB\xBF[Defaults]\r\nA=1\r\n", "Defaults", "A", "1"},
        ReadCase{"CrOnlyLines", "[Other]\rA=9\r[Defaults]\rB=2\rA=3\r", "Defaults", "A", "3"},
        ReadCase{"CrOnlyLastLine", "[Defaults]\rA=4", "Defaults", "A", "4"},
        ReadCase{"QuotesRemoved", "[Defaults]\nA=\"3\"\n", "Defaults", "A", "3"},
        ReadCase{"QuotesAfterTrimming", "[Defaults]\nA = \" 3 \" \n", "Defaults", "A", " 3 "},
        ReadCase{"OnePairOfQuotesOnly", "[Defaults]\nA=\"\"x\"\"\n", "Defaults", "A", "\"x\""},
        ReadCase{"EmptyQuotes", "[Defaults]\nA=\"\"\n", "Defaults", "A", ""},
        ReadCase{"LoneQuoteKept", "[Defaults]\nA=\"\n", "Defaults", "A", "\""},
        ReadCase{"UnpairedQuoteKept", "[Defaults]\nA=\"3\n", "Defaults", "A", "\"3"},
        ReadCase{"InnerQuotesKept", "[Defaults]\nA=a \"b\" c\n", "Defaults", "A", "a \"b\" c"},
        ReadCase{"NulEndsValue", "\0\x01\xff[x\0]\n\0\0\n[Defaults]\nA=3 \0junk\nB=4\n"s,
                 "Defaults", "A", "3"}),
    RowName());

TEST(ProfileRead, CutsTheTextToTheBuffer) {
    TempFolder temp;
    const std::string file = temp.Write("korvel.ini", "[Defaults]\nA=abcdef\n");
    struct Row {
        int size;
        std::string text;
    };
    for (const Row& row : {Row{4, "abc"}, Row{7, "abcdef"}, Row{1, ""}}) {
        SCOPED_TRACE(row.size);
        char buffer[8] = "zzzzzzz";
        EXPECT_EQ(GetPrivateProfileString("Defaults", "A", "", buffer, row.size, file),
                  static_cast<int>(row.text.size()));
        EXPECT_EQ(std::string(buffer), row.text);
    }
    char untouched[2] = "z";
    EXPECT_EQ(GetPrivateProfileString("Defaults", "A", "", untouched, 0, file), 0);
    EXPECT_EQ(untouched[0], 'z');
}

TEST(ProfileRead, IntegerIsLeadingDigitsWithSign) {
    TempFolder temp;
    struct Row {
        std::optional<std::string> value;  // the key is missing when empty
        unsigned expected;
    };
    const Row rows[] = {
        {"42", 42u},
        {"-5", 0u - 5u},
        {"+7", 7u},
        {"12abc", 12u},
        {"abc", 0u},
        {"- 5", 0u},
        {"70000", 70000u},
        // 99999999999999999999 modulo 2^32: the low 16 bits are those of the true number.
        {"99999999999999999999", 1661992959u},
        {"", 99u},
        {std::nullopt, 99u},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.value.value_or("<missing>"));
        const std::string file =
            temp.Write("korvel.ini", "[Defaults]\n" + (row.value ? "N=" + *row.value + "\n" : ""s));
        EXPECT_EQ(GetPrivateProfileInt("defaults", "n", 99, file), row.expected);
    }
    EXPECT_EQ(GetPrivateProfileInt("Defaults", "N", -1, temp.Path() + "missing.ini"), 0u - 1u);
}

TEST(ProfileRead, EnormousFilesAreRead) {
    TempFolder temp;
    const std::string last = "[Defaults]\nA=5\n";
    std::string manyLines = "[Big]\n";
    while (manyLines.size() + 32 + last.size() < kLargestProfileFile) {
        manyLines += "SomeKey=some value of a line\n";
    }
    const std::string file = temp.Write("many.ini", manyLines + last);
    EXPECT_EQ(ReadValue("Defaults", "A", file), "5");

    // One line as long as a settings file may be, with no line break, after a small section.
    const std::string section = "[Defaults]\nA=6\n";
    const std::string oneLine =
        temp.Write("line.ini", section + std::string(kLargestProfileFile - section.size(), 'x'));
    EXPECT_EQ(ReadValue("Defaults", "A", oneLine), "6");
    EXPECT_EQ(ReadValue("Defaults", "B", oneLine), kDefault);
}

struct WriteCase {
    const char* name;
    std::optional<std::string> before;  // no file at all when empty
    std::string key;
    std::string value;
    std::string after;
};
void PrintTo(const WriteCase& row, std::ostream* out) {
    *out << row.name;
}

class ProfileWrite : public ::testing::TestWithParam<WriteCase> {};

TEST_P(ProfileWrite, ChangesOnlyTheKey) {
    TempFolder temp;
    const WriteCase& row = GetParam();
    const std::string file = temp.Path() + "korvel.ini";
    if (row.before) {
        temp.Write("korvel.ini", *row.before);
    }
    ASSERT_TRUE(WritePrivateProfileString("Defaults", row.key, row.value, file))
        << LastProfileWriteError();
    EXPECT_EQ(TempFolder::Read(file), row.after);
    EXPECT_EQ(ReadValue("Defaults", row.key, file), row.value);
    EXPECT_EQ(LastProfileWriteError(), "");
    EXPECT_EQ(LeftBehind(temp.Path(), "korvel.ini"), std::vector<std::string>{});
}

INSTANTIATE_TEST_SUITE_P(
    Files, ProfileWrite,
    ::testing::Values(
        WriteCase{"CreatesFile", std::nullopt, "A", "1", "[Defaults]\nA=1\n"},
        WriteCase{"FillsEmptyFile", "", "A", "1", "[Defaults]\nA=1\n"},
        WriteCase{"ReplacesInPlace",
                  "; Korvel\n[Other]\nMargins=9\n\n[defaults]\n; the margins\n"
                  "Margins = 1 2 3 4  \nZ=0\n",
                  "MARGINS", "5 6 7 8",
                  "; Korvel\n[Other]\nMargins=9\n\n[defaults]\n; the margins\n"
                  "Margins = 5 6 7 8\nZ=0\n"},
        WriteCase{"AddsAfterLastKeyOfSection", "[Defaults]\nA=1\n; about Other\n\n[Other]\nB=2\n",
                  "C", "3", "[Defaults]\nA=1\nC=3\n; about Other\n\n[Other]\nB=2\n"},
        WriteCase{"AddsToSectionWithoutKeys", "[Defaults]\n[Other]\n", "A", "1",
                  "[Defaults]\nA=1\n[Other]\n"},
        WriteCase{"AddsToFirstOfTwoSections", "[Defaults]\nA=1\n[Defaults]\nA=2\n", "A", "3",
                  "[Defaults]\nA=3\n[Defaults]\nA=2\n"},
        WriteCase{"AppendsMissingSection", "[Other]\nB=2\n", "A", "1",
                  "[Other]\nB=2\n\n[Defaults]\nA=1\n"},
        WriteCase{"AppendsAfterBlankLine", "[Other]\nB=2\n\n", "A", "1",
                  "[Other]\nB=2\n\n[Defaults]\nA=1\n"},
        WriteCase{"KeyAfterNoFinalNewline", "[Defaults]\nA=1", "B", "2", "[Defaults]\nA=1\nB=2\n"},
        WriteCase{"SectionAfterNoFinalNewline", "[Other]\nB=2", "A", "1",
                  "[Other]\nB=2\n\n[Defaults]\nA=1\n"},
        WriteCase{"HeaderWithoutNewline", "[Defaults]", "A", "1", "[Defaults]\nA=1\n"},
        WriteCase{"CrLfReplaced", "[Defaults]\r\nA=1\r\n[Other]\r\nB=2\r\n", "A", "5",
                  "[Defaults]\r\nA=5\r\n[Other]\r\nB=2\r\n"},
        WriteCase{"CrLfAdded", "[Defaults]\r\nA=1\r\n[Other]\r\nB=2\r\n", "C", "3",
                  "[Defaults]\r\nA=1\r\nC=3\r\n[Other]\r\nB=2\r\n"},
        WriteCase{"CrLfSection", "[Other]\r\nB=2\r\n", "A", "1",
                  "[Other]\r\nB=2\r\n\r\n[Defaults]\r\nA=1\r\n"},
        WriteCase{"ByteOrderMarkKept", "\xEF\xBB\xBF[Defaults]\nA=1\n", "A", "2",
                  "\xEF\xBB\xBF[Defaults]\nA=2\n"},
        WriteCase{"ByteOrderMarkOnly", "\xEF\xBB\xBF", "A", "1", "\xEF\xBB\xBF[Defaults]\nA=1\n"},
        WriteCase{"ByteOrderMarkCrLfSectionAdded", "\xEF\xBB\xBF[Other]\r\nB=2", "A", "1",
                  "\xEF\xBB\xBF[Other]\r\nB=2\r\n\r\n[Defaults]\r\nA=1\r\n"},
        WriteCase{"CrOnlyReplaced", "[Defaults]\rA=1\r[Other]\rB=2\r", "A", "5",
                  "[Defaults]\rA=5\r[Other]\rB=2\r"},
        WriteCase{"CrOnlyAdded", "[Defaults]\rA=1\r[Other]\rB=2\r", "C", "3",
                  "[Defaults]\rA=1\rC=3\r[Other]\rB=2\r"},
        WriteCase{"CrOnlySection", "[Other]\rB=2\r", "A", "1", "[Other]\rB=2\r\r[Defaults]\rA=1\r"},
        WriteCase{"CrOnlyNoFinalBreak", "[Defaults]\rA=1", "B", "2", "[Defaults]\rA=1\rB=2\r"},
        WriteCase{"QuotedValueReplacedWhole", "[Defaults]\nA=\"1\"\n", "A", "2",
                  "[Defaults]\nA=2\n"},
        WriteCase{"BinaryKept", "\0\xff\n[Defaults]\nA=1\0x\n\0"s, "B", "2",
                  "\0\xff\n[Defaults]\nA=1\0x\nB=2\n\0"s}),
    RowName());

TEST(ProfileWrite, EnormousFileKeepsEveryByte) {
    TempFolder temp;
    const std::string head = "[Defaults]\nA=1\n";
    const std::string tail(kLargestProfileFile - head.size() - 4, 'x');
    const std::string file = temp.Write("korvel.ini", head + tail);
    ASSERT_TRUE(WritePrivateProfileString("Defaults", "B", "2", file)) << LastProfileWriteError();
    EXPECT_TRUE(TempFolder::Read(file) == "[Defaults]\nA=1\nB=2\n" + tail);
}

TEST(ProfileWrite, CreatesTheConfigurationFolderOnly) {
    TempFolder temp;
    const std::string inConfig = temp.ConfigFolder() + "korvel.ini";
    ASSERT_FALSE(TempFolder::Exists(temp.ConfigFolder()));
    EXPECT_TRUE(WritePrivateProfileString("Defaults", "A", "1", inConfig));
    EXPECT_EQ(TempFolder::Read(inConfig), "[Defaults]\nA=1\n");

    EXPECT_FALSE(WritePrivateProfileString("Defaults", "A", "1", temp.Path() + "x/korvel.ini"));
    EXPECT_FALSE(TempFolder::Exists(temp.Path() + "x"));
}

struct FailureCase {
    const char* name;
    // Prepares the folder and returns the file name to write.
    std::string (*prepare)(const TempFolder& temp);
    std::string value = "1";
    rlim_t sizeLimit = RLIM_INFINITY;
};
void PrintTo(const FailureCase& row, std::ostream* out) {
    *out << row.name;
}

const std::string kOldFile = "; kept\n[Defaults]\nA=0\n" + std::string(64 * 1024, ';') + "\n";

class ProfileWriteFailure : public ::testing::TestWithParam<FailureCase> {};

TEST_P(ProfileWriteFailure, ReportsAndLeavesTheOldFile) {
    TempFolder temp;
    const FailureCase& row = GetParam();
    const std::string file = row.prepare(temp);
    const bool isFolder = QFileInfo(QString::fromStdString(file)).isDir();
    const std::string before = TempFolder::Read(file);

    bool written = true;
    {
        const FileSizeLimit limit(row.sizeLimit);
        written = WritePrivateProfileString("Defaults", "A", row.value, file);
    }
    EXPECT_FALSE(written);
    EXPECT_NE(LastProfileWriteError(), "");
    EXPECT_EQ(TempFolder::Read(file), before);
    EXPECT_EQ(QFileInfo(QString::fromStdString(file)).isDir(), isFolder);
    EXPECT_EQ(LeftBehind(temp.Path(), "korvel.ini"), std::vector<std::string>{});

    // The reason is forgotten by the next write that succeeds.
    EXPECT_TRUE(WritePrivateProfileString("Defaults", "A", "1", temp.Path() + "other.ini"));
    EXPECT_EQ(LastProfileWriteError(), "");
}

INSTANTIATE_TEST_SUITE_P(
    Files, ProfileWriteFailure,
    ::testing::Values(
        FailureCase{"ParentIsAFile",
                    [](const TempFolder& temp) {
                        return temp.Write("blocker", "not a folder") + "/korvel.ini";
                    }},
        FailureCase{"FolderInPlaceOfFile",
                    [](const TempFolder& temp) {
                        temp.Write("korvel.ini/inside", "");
                        return temp.Path() + "korvel.ini";
                    }},
        FailureCase{"MissingFolder",
                    [](const TempFolder& temp) { return temp.Path() + "nowhere/korvel.ini"; }},
        FailureCase{"DiskFull",
                    [](const TempFolder& temp) { return temp.Write("korvel.ini", kOldFile); }, "1",
                    4096},
        // Small enough to sit in a write buffer, where a short write would surface only late.
        FailureCase{"DiskFullSmallFile",
                    [](const TempFolder& temp) {
                        return temp.Write("korvel.ini", "; kept\n[Defaults]\nA=0\n");
                    },
                    "1", 8},
        FailureCase{"LineBreakInValue",
                    [](const TempFolder& temp) { return temp.Write("korvel.ini", kOldFile); },
                    "1\n[Evil]\nB=2"}),
    RowName());

// Several keys set at once give the file that as many single writes give, in one replacement.
TEST(ProfileWriteMany, IsTheSameAsOneWriteAfterAnother) {
    const std::vector<ProfileEntry> entries = {
        {"Margins", "1 2 3 4"}, {"NumberStaves", "3"}, {"Extra", "x"}, {"numberstaves", "4"}};
    const std::optional<std::string> files[] = {
        std::nullopt,
        "",
        "; notes\n[Other]\nMargins=9\n",
        "[Defaults]\nNumberStaves=1\n; between\nZ=0\n[Other]\nA=1\n",
        "\xEF\xBB\xBF[Defaults]\r\nMargins = \"5 6 7 8\"  \r\n",
        "[defaults]\rNUMBERSTAVES=2\r\r[Defaults]\rExtra=old\r",
        "[Defaults]\nMargins=0",
        "\0\xff\n[Defaults]\nExtra=\0y\n"s,
    };
    for (const std::optional<std::string>& before : files) {
        SCOPED_TRACE(before.value_or("<no file>"));
        TempFolder temp;
        const std::string once = temp.Path() + "once.ini";
        const std::string oneByOne = temp.Path() + "one-by-one.ini";
        if (before) {
            temp.Write("once.ini", *before);
            temp.Write("one-by-one.ini", *before);
        }
        ASSERT_TRUE(WritePrivateProfileStrings("Defaults", entries, once))
            << LastProfileWriteError();
        for (const ProfileEntry& entry : entries) {
            ASSERT_TRUE(WritePrivateProfileString("Defaults", entry.key, entry.value, oneByOne));
        }
        EXPECT_EQ(TempFolder::Read(once), TempFolder::Read(oneByOne));
        EXPECT_EQ(LeftBehind(temp.Path(), "once.ini"), std::vector<std::string>{});
    }
}

TEST(ProfileWriteMany, OneTextThatCannotBeStoredWritesNothing) {
    TempFolder temp;
    const std::string file = temp.Write("korvel.ini", "[Defaults]\nA=0\n");
    EXPECT_FALSE(WritePrivateProfileStrings("Defaults", {{"A", "1"}, {"B", "2\n[X]"}}, file));
    EXPECT_NE(LastProfileWriteError(), "");
    EXPECT_EQ(TempFolder::Read(file), "[Defaults]\nA=0\n");
}

// Texts that would start lines of their own, comment a key out or open a section are refused.
TEST(ProfileWriteMany, TextsThatWouldChangeTheStructureAreRefused) {
    struct Row {
        std::string section;
        std::string key;
        std::string value;
    };
    const Row rows[] = {{"Defaults", "A", "1\n[Evil]"},  {"Defaults", "A", "1\r2"},
                        {"Defaults", "A", "1\0"s + "2"}, {"Defaults", "A=B", "1"},
                        {"Defaults", ";A", "1"},         {"Defaults", " [A]", "1"},
                        {"De]faults", "A", "1"},         {"Defaults\n", "A", "1"}};
    for (const Row& row : rows) {
        SCOPED_TRACE(row.section + "/" + row.key);
        TempFolder temp;
        const std::string file = temp.Write("korvel.ini", "[Defaults]\nA=0\n");
        EXPECT_FALSE(WritePrivateProfileString(row.section, row.key, row.value, file));
        EXPECT_EQ(TempFolder::Read(file), "[Defaults]\nA=0\n");
    }
}

// A configuration folder that cannot be made is named with the system's reason, not as a file
// that does not exist; the folders above it that are missing are made.
TEST(ProfileWriteFailure, NamesTheFolderThatCouldNotBeMade) {
    struct Row {
        const char* name;
        std::string config;   // XDG_CONFIG_HOME below the temporary folder
        std::string blocker;  // a file made there first, when not empty
        std::string reason;   // empty when the write succeeds
    };
    const Row rows[] = {
        {"configuration home is a file", "home-file", "home-file",
         "The folder \"<temp>home-file\" could not be made: File exists"},
        {"a file in the folder's place", "config", "config/korvel",
         "The folder \"<temp>config/korvel\" could not be made: File exists"},
        {"a file above", "blocker/config", "blocker",
         "The folder \"<temp>blocker\" could not be made: File exists"},
        {"missing folders above are made", "a/b/c", "", ""},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        TempFolder temp;
        if (!row.blocker.empty()) {
            temp.Write(row.blocker, "a file");
        }
        const std::string config = temp.Path() + row.config;
        const ScopedEnvironment environment({{"XDG_CONFIG_HOME", config}});
        const bool written =
            WritePrivateProfileString("Defaults", "A", "1", config + "/korvel/korvel.ini");
        EXPECT_EQ(written, row.reason.empty());
        std::string reason = row.reason;
        if (const auto at = reason.find("<temp>"); at != std::string::npos) {
            reason.replace(at, 6, temp.Path());
        }
        EXPECT_EQ(LastProfileWriteError(), reason);
    }
}

TEST(ProfileWriteFailure, NamesAFolderWithoutPermission) {
    TempFolder temp;
    const std::string locked = temp.Path() + "locked";
    ASSERT_TRUE(QDir().mkpath(QString::fromStdString(locked)));
    OpenToEveryone(temp.Path());
    chmod(locked.c_str(), 0555);
    const ScopedEnvironment environment({{"XDG_CONFIG_HOME", locked}});
    const std::optional<std::string> reason = RunUnprivileged([&] {
        return WritePrivateProfileString("Defaults", "A", "1", locked + "/korvel/korvel.ini")
                   ? std::string("written")
                   : LastProfileWriteError();
    });
    ASSERT_TRUE(reason.has_value());
    EXPECT_EQ(*reason, "The folder \"" + locked + "/korvel\" could not be made: Permission denied");
    EXPECT_FALSE(TempFolder::Exists(locked + "/korvel"));
}

TEST(OpenFile, TellsWhetherAFileExists) {
    TempFolder temp;
    const std::string file = temp.Write("korvel.ini", "");
    temp.Write("folder/inside", "");
    EXPECT_EQ(OpenFile(file, OF_EXIST), 1);
    EXPECT_EQ(OpenFile(temp.Path() + "missing.ini", OF_EXIST), -1);
    EXPECT_EQ(OpenFile(temp.Path() + "folder", OF_EXIST), -1);
    EXPECT_EQ(OpenFile("", OF_EXIST), -1);
}

TEST(GetWindowsDirectory, IsTheUserConfigurationFolder) {
    TempFolder temp;
    struct Row {
        const char* name;
        std::optional<std::string> config;  // unset when empty
        std::optional<std::string> home;
        std::string expected;  // 0 returned when empty
    };
    const Row rows[] = {
        {"config wins", "/c/config", "/h", "/c/config/korvel"},
        {"config with slash", "/c/config/", "/h", "/c/config/korvel"},
        {"home only", std::nullopt, "/h/user", "/h/user/.config/korvel"},
        {"empty config", "", "/h/user/", "/h/user/.config/korvel"},
        {"relative config", "config", "/h/user", "/h/user/.config/korvel"},
        {"config only", "/c", std::nullopt, "/c/korvel"},
        {"neither", std::nullopt, std::nullopt, ""},
        {"both empty", "", "", ""},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        const ScopedEnvironment environment({{"XDG_CONFIG_HOME", row.config}, {"HOME", row.home}});
        char buffer[512] = "";
        const unsigned length = GetWindowsDirectory(buffer, sizeof buffer);
        EXPECT_EQ(length, row.expected.size());
        EXPECT_EQ(std::string(buffer, length), row.expected);
    }
}

TEST(GetWindowsDirectory, NeedsRoomForTheNulAndCreatesNothing) {
    TempFolder temp;
    const std::string folder = temp.Path() + "config/korvel";
    std::vector<char> buffer(folder.size() + 1);
    EXPECT_EQ(GetWindowsDirectory(buffer.data(), static_cast<unsigned>(folder.size())), 0u);
    EXPECT_EQ(GetWindowsDirectory(buffer.data(), static_cast<unsigned>(buffer.size())),
              folder.size());
    EXPECT_EQ(std::string(buffer.data()), folder);
    EXPECT_FALSE(TempFolder::Exists(folder));
}

// This process's arguments as the system gives them, read by the standard library.
std::string OwnCommandLine() {
    std::ifstream file("/proc/self/cmdline", std::ios::binary);
    return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

// The whole file, once, whatever it is; a file that cannot be read says why and is never taken
// for a missing one.
TEST(ReadProfileFile, ReadsAnyFileWholeOrSaysWhy) {
    TempFolder temp;
    const std::string small = "[Defaults]\nA=1\n";
    temp.Write("folder/inside", "");
    struct Row {
        const char* name;
        std::string path;
        ProfileFileState state;
        std::string text;
        std::string reason;  // the start of it
    };
    const Row rows[] = {
        {"regular file", temp.Write("korvel.ini", small), ProfileFileState::Read, small, ""},
        {"empty file", temp.Write("empty.ini", ""), ProfileFileState::Read, "", ""},
        {"as large as may be", temp.Write("largest.ini", std::string(kLargestProfileFile, ';')),
         ProfileFileState::Read, std::string(kLargestProfileFile, ';'), ""},
        {"no such file", temp.Path() + "missing.ini", ProfileFileState::Missing, "", ""},
        {"below a file", temp.Path() + "korvel.ini/x", ProfileFileState::Missing, "", ""},
        {"no name", "", ProfileFileState::Missing, "", ""},
        {"folder", temp.Path() + "folder", ProfileFileState::Unreadable, "", "Is a directory"},
        {"one byte too large", temp.Write("large.ini", std::string(kLargestProfileFile + 1, ';')),
         ProfileFileState::Unreadable, "", "Larger than 16 MB, the most a settings file may hold"},
        {"a device that never ends", "/dev/zero", ProfileFileState::Unreadable, "",
         "Larger than 16 MB"},
        {"a device that is always empty", "/dev/null", ProfileFileState::Read, "", ""},
        // A small file is read in a piece of about its size: whole at and past a page.
        {"a page", temp.Write("page.ini", std::string(4096, 'p')), ProfileFileState::Read,
         std::string(4096, 'p'), ""},
        {"a byte past a page", temp.Write("past.ini", std::string(4097, 'q')),
         ProfileFileState::Read, std::string(4097, 'q'), ""},
        // Says it is empty, and holds this program's arguments.
        {"a file under /proc", "/proc/self/cmdline", ProfileFileState::Read, OwnCommandLine(), ""},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        const ProfileSnapshot snapshot = ReadProfileFile(row.path);
        EXPECT_EQ(snapshot.state, row.state);
        EXPECT_TRUE(snapshot.text == row.text) << snapshot.text.size() << " bytes";
        EXPECT_EQ(snapshot.reason.substr(0, row.reason.size()), row.reason) << snapshot.reason;
        EXPECT_EQ(snapshot.reason.empty(), row.reason.empty()) << snapshot.reason;
    }
}

// Larger than a pipe holds, so that it comes in many pieces; the path is opened once.
TEST(ReadProfileFile, ReadsAPipeToItsEnd) {
    std::string text = "[Defaults]\nNumberStaves=3\n";
    while (text.size() < 1u << 20) {
        text += "; a comment that fills the pipe more than once\n";
    }
    text += "[Last]\nA=1\n";
    const PipeFeed pipe(text);
    const ProfileSnapshot snapshot = ReadProfileFile(pipe.Path());
    EXPECT_EQ(snapshot.state, ProfileFileState::Read) << snapshot.reason;
    EXPECT_TRUE(snapshot.text == text) << snapshot.text.size() << " bytes";
}

TEST(ReadProfileFile, WaitsForAFifoWithinItsBound) {
    TempFolder temp;
    const std::string fifo = temp.Path() + "korvel.ini";
    ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
    const ProfileReadBounds shortWait{kLargestProfileFile, 200};

    // Nobody writes: the read gives up, with the reason, instead of waiting for ever.
    const ProfileSnapshot unwritten = ReadProfileFile(fifo, shortWait);
    EXPECT_EQ(unwritten.state, ProfileFileState::Unreadable);
    EXPECT_EQ(unwritten.reason,
              "Neither data nor the end of the file came within 200 milliseconds");

    // A writer that comes while the read waits is read to its end.
    std::thread writer([&fifo] {
        const int end = open(fifo.c_str(), O_WRONLY);
        (void)!write(end, "[Defaults]\nA=7\n", 15);
        close(end);
    });
    const ProfileSnapshot written = ReadProfileFile(fifo);
    writer.join();
    EXPECT_EQ(written.state, ProfileFileState::Read) << written.reason;
    EXPECT_EQ(written.text, "[Defaults]\nA=7\n");
    EXPECT_EQ(FindProfileInt(written.text, "Defaults", "A", 0), 7u);
}

// A writer that keeps the file coming, a line every 50 ms, never lets a wait for data run long:
// the read ends all the same once its whole bound is over, and says that only part came.
TEST(ReadProfileFile, AFifoThatNeverEndsIsRefusedAtTheWholeReadsBound) {
    TempFolder temp;
    const std::string fifo = temp.Path() + "korvel.ini";
    FifoFeed feed(fifo);
    ASSERT_TRUE(feed.Made());
    feed.KeepSending("; one more line\n", std::chrono::milliseconds(50));
    const ProfileSnapshot snapshot = ReadProfileFile(fifo, {kLargestProfileFile, 500});
    EXPECT_EQ(snapshot.state, ProfileFileState::Unreadable);
    EXPECT_EQ(snapshot.reason, "The file did not arrive whole within 500 milliseconds");
    EXPECT_EQ(snapshot.text, "");
}

// Only what is there and is neither a regular file nor a folder may keep a read waiting.
TEST(ProfileFileMayWait, OnlyAFileThatIsNotRegularMay) {
    TempFolder temp;
    const std::string fifo = temp.Path() + "fifo.ini";
    ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
    const std::string file = temp.Write("korvel.ini", "[Defaults]\n");
    const std::string link = temp.Path() + "link.ini";
    ASSERT_EQ(symlink(fifo.c_str(), link.c_str()), 0);
    temp.Write("folder/inside", "");
    const struct {
        const char* name;
        std::string path;
        bool mayWait;
    } rows[] = {
        {"a FIFO", fifo, true},
        {"a link to a FIFO", link, true},
        {"a device", "/dev/null", true},
        {"a regular file", file, false},
        {"a folder", temp.Path() + "folder", false},
        {"no such file", temp.Path() + "missing.ini", false},
        {"no name", "", false},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(ProfileFileMayWait(row.path), row.mayWait);
    }
}

// Permission bits do not stop root, so the file is read as an ordinary user.
TEST(ReadProfileFile, AFileWithoutPermissionIsUnreadableNotMissing) {
    if (geteuid() != 0) {
        GTEST_SKIP() << "the file would be this user's own: run as root to read it as another";
    }
    TempFolder temp;
    const std::string file = temp.Write("korvel.ini", "[Defaults]\nA=1\n");
    chmod(file.c_str(), 0600);
    OpenToEveryone(temp.Path());
    const std::optional<std::string> seen = RunUnprivileged([&] {
        const ProfileSnapshot snapshot = ReadProfileFile(file);
        // The classic functions have no way to tell: they give the default.
        return std::to_string(static_cast<int>(snapshot.state)) + ":" + snapshot.reason + ":" +
               std::to_string(GetPrivateProfileInt("Defaults", "A", 9, file));
    });
    ASSERT_TRUE(seen.has_value());
    EXPECT_EQ(*seen, std::to_string(static_cast<int>(ProfileFileState::Unreadable)) +
                         ":Permission denied:9");
}

TEST(ProfileWrite, KeepsTheOwnerAndTheMode) {
    TempFolder temp;
    const std::string file = temp.Write("korvel.ini", "[Defaults]\nA=1\n");
    const bool root = geteuid() == 0;
    // As root, a user's file; otherwise this user's own, with a mode of its own.
    const uid_t owner = root ? 1234 : geteuid();
    const gid_t group = root ? 5678 : getegid();
    ASSERT_EQ(chown(file.c_str(), owner, group), 0);
    for (const mode_t mode : {mode_t{0640}, mode_t{0604}, mode_t{0600}}) {
        SCOPED_TRACE(mode);
        ASSERT_EQ(chmod(file.c_str(), mode), 0);
        ASSERT_TRUE(WritePrivateProfileString("Defaults", "A", std::to_string(mode), file))
            << LastProfileWriteError();
        struct stat after {};
        ASSERT_EQ(stat(file.c_str(), &after), 0);
        EXPECT_EQ(after.st_uid, owner);
        EXPECT_EQ(after.st_gid, group);
        EXPECT_EQ(after.st_mode & 07777, mode);
        EXPECT_EQ(ReadValue("Defaults", "A", file), std::to_string(mode));
    }
    if (!root) {
        GTEST_SKIP() << "the owner was kept only for this user's own file; run as root to give it "
                        "to another";
    }
}

// A write through a link replaces the file it leads to, which keeps its owner; the link stays.
TEST(ProfileWrite, ThroughALinkReplacesItsTarget) {
    TempFolder temp;
    const std::string target = temp.Write("real.ini", "[Defaults]\nA=1\n");
    const std::string link = temp.Path() + "korvel.ini";
    ASSERT_EQ(symlink("real.ini", link.c_str()), 0);
    ASSERT_EQ(chmod(target.c_str(), 0640), 0);
    ASSERT_TRUE(WritePrivateProfileString("Defaults", "A", "2", link)) << LastProfileWriteError();
    EXPECT_TRUE(QFileInfo(QString::fromStdString(link)).isSymLink());
    EXPECT_EQ(TempFolder::Read(target), "[Defaults]\nA=2\n");
    struct stat after {};
    ASSERT_EQ(stat(target.c_str(), &after), 0);
    EXPECT_EQ(after.st_mode & 07777, 0640u);
}

// A file that cannot be read is kept unless the caller asks to replace it, and is never taken
// for an empty one; a FIFO or device is never replaced, nor waited for.
TEST(ProfileWrite, AnUnreadableFileIsReplacedOnlyWhenAsked) {
    TempFolder temp;
    const std::string large = std::string(kLargestProfileFile + 1, ';');
    const std::string file = temp.Write("korvel.ini", large);
    EXPECT_FALSE(WritePrivateProfileString("Defaults", "A", "1", file));
    EXPECT_TRUE(LastProfileWriteFoundUnreadable());
    EXPECT_EQ(LastProfileWriteError(), "Larger than 16 MB, the most a settings file may hold");
    EXPECT_TRUE(TempFolder::Read(file) == large);

    ASSERT_TRUE(
        WritePrivateProfileStrings("Defaults", {{"A", "1"}}, file, UnreadableProfile::Replace))
        << LastProfileWriteError();
    EXPECT_FALSE(LastProfileWriteFoundUnreadable());
    EXPECT_EQ(TempFolder::Read(file), "[Defaults]\nA=1\n");

    const std::string fifo = temp.Path() + "fifo.ini";
    ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
    for (const UnreadableProfile unreadable :
         {UnreadableProfile::Keep, UnreadableProfile::Replace}) {
        EXPECT_FALSE(WritePrivateProfileStrings("Defaults", {{"A", "1"}}, fifo, unreadable));
        EXPECT_FALSE(LastProfileWriteFoundUnreadable());
        EXPECT_EQ(LastProfileWriteError(), "Not a regular file");
    }
    struct stat info {};
    ASSERT_EQ(stat(fifo.c_str(), &info), 0);
    EXPECT_TRUE(S_ISFIFO(info.st_mode));
}

// Nothing is written that the next read would refuse.
TEST(ProfileWrite, AFileIsNotGrownBeyondWhatMayBeRead) {
    TempFolder temp;
    const std::string full = "[Defaults]\nA=1\n" + std::string(kLargestProfileFile - 16, ';');
    const std::string file = temp.Write("korvel.ini", full);
    EXPECT_FALSE(WritePrivateProfileString("Defaults", "Longer", "value", file));
    EXPECT_NE(LastProfileWriteError(), "");
    EXPECT_TRUE(TempFolder::Read(file) == full);
    EXPECT_EQ(ReadValue("Defaults", "A", file), "1");
}

// Removing a key takes every line of it out of the first section of the name, and nothing else.
TEST(ProfileText, RemovesEveryLineOfTheKeyAndListsTheRest) {
    struct Row {
        std::string before;
        std::string after;
        std::vector<std::string> keysLeft;
    };
    const std::vector<Row> rows = {
        {"[Screen]\nA=1\nB=2\n", "[Screen]\nB=2\n", {"B"}},
        {"[Screen]\r\nb=0\r\n ; a=9\r\n a = 1 \r\nA=2\r\n[Other]\r\nA=3\r\n",
         "[Screen]\r\nb=0\r\n ; a=9\r\n[Other]\r\nA=3\r\n",
         {"b"}},
        {"[Screen]\nB=2\nA=1", "[Screen]\nB=2\n", {"B"}},
        {"[Other]\nA=1\n[screen]\nA=2\nC=3\n[Screen]\nA=4\n",
         "[Other]\nA=1\n[screen]\nC=3\n[Screen]\nA=4\n",
         {"C"}},
        {"[Other]\nA=1\n", "[Other]\nA=1\n", {}},
    };
    for (const Row& row : rows) {
        std::string text = row.before;
        RemoveProfileKey(text, "Screen", "A");
        EXPECT_EQ(text, row.after) << row.before;
        EXPECT_EQ(ProfileKeys(text, "Screen"), row.keysLeft) << row.before;
    }
    EXPECT_EQ(ProfileKeys("[Screen]\nB=1\nA=2\nb=3\nnot a key\n", "Screen"),
              (std::vector<std::string>{"B", "A"}));
}

}  // namespace
