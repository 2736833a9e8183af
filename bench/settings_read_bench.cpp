// Reading the design and the default unit from settings files of three sizes: small, as large as
// a settings file may be (16 MB, read once), and 100 MB (refused unread); against the classic
// reading of the same eight keys, which reads the 16 MB file once per key.
#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <cstdio>
#include <string>

#include "platform/core/profile.h"
#include "platform/core/profile_file.h"
#include "resources/korvel_identity.h"
#include "settings/settings_file.h"

namespace {

QTemporaryDir& Folder() {
    static QTemporaryDir folder;
    return folder;
}

// A settings file of `bytes` with the design at its end, behind that many bytes of comments.
std::string SettingsOf(const char* name, std::size_t bytes) {
    const QString path = Folder().path() + "/" + name;
    QFile file(path);
    if (!file.exists()) {
        file.open(QIODevice::WriteOnly);
        const QByteArray design =
            "[Defaults]\nMargins=1 2 3 4\nNumberStaves=3\nBetweenLines=2500\nBetweenStaves=15000\n"
            "LineWidth=200\nAddStaffWidth=0\nUnits=1\n";
        file.write(QByteArray(static_cast<qsizetype>(bytes - design.size() - 1), ';') + "\n");
        file.write(design);
    }
    return QDir(Folder().path()).filePath(name).toStdString();
}

void ReadDesignAndUnits(benchmark::State& state, const std::string& path) {
    for (auto _ : state) {
        SettingsFile settings = SettingsFile::AtPath(path);
        ManuscriptDesign design;
        UnitCode unit = 0;
        settings.ReadDesign(design);
        settings.ReadUnits(&unit);
        benchmark::DoNotOptimize(design);
        benchmark::DoNotOptimize(settings.Readable());
    }
}

void SmallFile(benchmark::State& state) {
    ReadDesignAndUnits(state, SettingsOf("small.ini", 4096));
}

void LargestFileReadOnce(benchmark::State& state) {
    ReadDesignAndUnits(state, SettingsOf("largest.ini", kLargestProfileFile));
}

void HundredMegabytesRefused(benchmark::State& state) {
    ReadDesignAndUnits(state, SettingsOf("huge.ini", std::size_t{100} << 20));
}

// The classic way: each key looked up in the file afresh.
void LargestFileOncePerKey(benchmark::State& state) {
    const std::string path = SettingsOf("largest.ini", kLargestProfileFile);
    const char* keys[] = {"Margins",   "NumberStaves",  "BetweenLines", "BetweenStaves",
                          "LineWidth", "AddStaffWidth", "Units",        "Margins"};
    for (auto _ : state) {
        char buffer[512];
        for (const char* key : keys) {
            benchmark::DoNotOptimize(
                GetPrivateProfileString("Defaults", key, "", buffer, sizeof buffer, path));
        }
    }
}

BENCHMARK(SmallFile)->Unit(benchmark::kMicrosecond);
BENCHMARK(LargestFileReadOnce)->Unit(benchmark::kMillisecond);
BENCHMARK(LargestFileOncePerKey)->Unit(benchmark::kMillisecond);
BENCHMARK(HundredMegabytesRefused)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
    SetProgramIdentity(KorvelIdentity("korvel"));
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
