// Device pages written by korvel-export: a PNG image of a tablet's or e-paper notebook's screen
// has exactly the screen's pixels at its resolution (on its side with --landscape, at another
// resolution with --dpi), a PDF is the screen's size in points, and a device page named is the
// same file as its size given by hand.
#include <gtest/gtest.h>

#include <QImage>
#include <QRegularExpression>
#include <cmath>
#include <string>
#include <vector>

#include "export/arguments.h"
#include "platform/draw/device_pages.h"
#include "platform/draw/page_file.h"
#include "support/export_process.h"
#include "support/page_file_checks.h"
#include "support/temp_folder.h"

namespace {

// Each device as its maker gives its screen, written here again rather than read from the
// program's table, so that a wrong figure there shows.
struct DeviceCase {
    const char* typed;  // as the user may type it: the key, or the name in any case
    int width;          // pixels across, portrait
    int height;
    int pixelsPerInch;
};

const DeviceCase kDevices[] = {
    {"reMarkable2", 1404, 1872, 226},  {"REMARKABLE 2", 1404, 1872, 226},
    {"KindleScribe", 1860, 2480, 300}, {"kindle scribe", 1860, 2480, 300},
    {"iPadPro12.9", 2048, 2732, 264},  {"ipad pro 12.9-INCH", 2048, 2732, 264},
};

class DevicePagesTest : public ::testing::Test {
  protected:
    // Runs korvel-export on the classic design (an empty settings file) with `options`, writing
    // `name` in the test's folder; returns the file's path.
    std::string Write(std::vector<std::string> options, const std::string& name) {
        options.insert(options.begin(), {"--settings", Folder.Write("empty.ini", "")});
        options.push_back(Folder.Path() + name);
        const ExportResult run = RunProgram(options);
        EXPECT_EQ(run.status, 0) << run.err;
        EXPECT_EQ(run.err, "");
        return Folder.Path() + name;
    }

    TempFolder Folder;
};

// The points pdfinfo reads as the page's width and height.
std::pair<double, double> PagePoints(const std::string& pdf) {
    const QRegularExpressionMatch size =
        QRegularExpression(QStringLiteral("^([0-9.]+) x ([0-9.]+) pts"))
            .match(QString::fromStdString(PdfPageSize(pdf)));
    EXPECT_TRUE(size.hasMatch()) << PdfPageSize(pdf);
    return {size.captured(1).toDouble(), size.captured(2).toDouble()};
}

TEST_F(DevicePagesTest, AnImageHasTheScreensPixelsAtItsResolution) {
    for (const DeviceCase& device : kDevices) {
        SCOPED_TRACE(device.typed);
        const QImage image(QString::fromStdString(Write({"--paper", device.typed}, "page.png")));
        EXPECT_EQ(image.width(), device.width);
        EXPECT_EQ(image.height(), device.height);
        // The image says its resolution, in dots per metre, so that it shows at true size.
        EXPECT_EQ(image.dotsPerMeterX(), std::lround(device.pixelsPerInch / 0.0254));
        EXPECT_EQ(image.dotsPerMeterY(), std::lround(device.pixelsPerInch / 0.0254));
    }
}

TEST_F(DevicePagesTest, LandscapeAndAnotherResolutionTurnAndScaleThePixels) {
    const struct {
        std::vector<std::string> options;
        int width;
        int height;
    } rows[] = {
        {{"--paper", "reMarkable2", "--landscape"}, 1872, 1404},
        {{"--paper", "KindleScribe", "--landscape"}, 2480, 1860},
        // 1404 and 1872 pixels at 226 per inch are 621.2 and 828.3 pixels at 100 per inch.
        {{"--paper", "reMarkable2", "--dpi", "100"}, 621, 828},
        // 2048 and 2732 at 264 per inch are 2327.3 and 3104.5 at 300 per inch.
        {{"--paper", "iPadPro12.9", "--dpi", "300"}, 2327, 3105},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.options[1] + " " + row.options[2]);
        const QImage image(QString::fromStdString(Write(row.options, "page.png")));
        EXPECT_EQ(image.width(), row.width);
        EXPECT_EQ(image.height(), row.height);
    }
}

TEST_F(DevicePagesTest, APdfIsTheScreensSizeInPoints) {
    for (const DeviceCase& device : kDevices) {
        SCOPED_TRACE(device.typed);
        const auto [width, height] = PagePoints(Write({"--paper", device.typed}, "page.pdf"));
        // Half a micrometre at most off the screen's size, and pdfinfo's three decimals.
        EXPECT_NEAR(width, device.width * 72.0 / device.pixelsPerInch, 0.003);
        EXPECT_NEAR(height, device.height * 72.0 / device.pixelsPerInch, 0.003);
    }
    const auto [width, height] =
        PagePoints(Write({"--paper", "reMarkable2", "--landscape"}, "page.pdf"));
    EXPECT_NEAR(width, 1872 * 72.0 / 226, 0.003);
    EXPECT_NEAR(height, 1404 * 72.0 / 226, 0.003);
}

// A device page is nothing but the screen's size: the same bytes as that size given by hand, in
// pixels at the screen's resolution for an image, in millimetres for a PDF or SVG drawing (1404
// and 1872 pixels at 226 per inch are 157.7947 and 210.3929 mm).
TEST_F(DevicePagesTest, ADevicePageIsItsSizeGivenByHand) {
    const struct {
        const char* extension;
        std::vector<std::string> byHand;
    } rows[] = {
        {"png", {"--paper", "1404x1872px", "--dpi", "226"}},
        {"pdf", {"--paper", "157.795mm x 210.393mm"}},
        {"svg", {"--paper", "157.795mm x 210.393mm"}},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.extension);
        const std::string named = TempFolder::Read(
            Write({"--paper", "reMarkable2"}, std::string("named.") + row.extension));
        const std::string byHand =
            TempFolder::Read(Write(row.byHand, std::string("hand.") + row.extension));
        EXPECT_FALSE(named.empty());
        EXPECT_EQ(named, byHand);
    }
}

// --help and the manual page name every device page, and a paper not taken is refused with them.
TEST_F(DevicePagesTest, EveryDeviceIsNamedWhereThePapersAre) {
    std::string manual = TempFolder::Read(KORVEL_SOURCE_DIR "/packaging/korvel-export.1.in");
    const ExportResult refused = RunProgram({"--paper", "reMarkable", Folder.Path() + "page.png"});
    EXPECT_EQ(refused.status, 2);
    for (const std::string& key : DevicePageKeys()) {
        EXPECT_NE(ExportUsageText().find(key), std::string::npos) << key;
        EXPECT_NE(manual.find("\\fB" + key + "\\fR"), std::string::npos) << key;
        EXPECT_NE(refused.err.find(key), std::string::npos) << key;
    }
}

// Every side of every device page turns back into the device's pixels, and the rounding of
// pixels to micrometres is exact at resolutions no screen has yet.
TEST(DevicePageLengthsTest, PixelsAndMicrometresGiveEachOtherBack) {
    ASSERT_GE(DevicePages().size(), 3u);
    for (const DevicePage& page : DevicePages()) {
        SCOPED_TRACE(page.key);
        EXPECT_EQ(PngPixels(DevicePageWidth(page), page.pixelsPerInch), page.widthPixels);
        EXPECT_EQ(PngPixels(DevicePageHeight(page), page.pixelsPerInch), page.heightPixels);
        EXPECT_LT(DevicePageWidth(page), DevicePageHeight(page)) << "a device page is portrait";
        EXPECT_EQ(FindDevicePage(page.name), &page);
        EXPECT_EQ(FindDevicePage(page.key), &page);
    }
    for (const int dotsPerInch : {50, 97, 226, 264, 300, 458, 1200}) {
        for (const std::int64_t pixels : {1, 2, 1404, 2731, 59999}) {
            const std::int64_t length = PixelsLength(pixels, dotsPerInch);
            EXPECT_EQ(PngPixels(static_cast<std::int32_t>(length), dotsPerInch), pixels)
                << pixels << " pixels at " << dotsPerInch;
            // Nearest: within half a micrometre of the exact length.
            EXPECT_LE(std::abs(length * dotsPerInch - pixels * 25400), dotsPerInch / 2 + 1);
        }
    }
    EXPECT_EQ(FindDevicePage("reMarkable"), nullptr);
    EXPECT_EQ(FindDevicePage("A4"), nullptr);
}

}  // namespace
