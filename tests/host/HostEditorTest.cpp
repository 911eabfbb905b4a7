// The plug-in's editor in the VST3 test host, on a display, as a DAW shows
// it: opened from the built bundle, resized by the host, closed and opened
// again, and grabbed from the screen. CTest runs these under Xvfb
// (host.xvfb.Editor, which sets OVKEVA_X_TESTS=1); anywhere else they skip.

#include "VstHost.h"
#include "../support/PixelCounts.h"

#include <gtest/gtest.h>

#include <functional>

#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/XTest.h>

namespace
{
using namespace ovkeva::host;

bool runsOnDisplay()
{
    return juce::SystemStats::getEnvironmentVariable ("OVKEVA_X_TESTS", {}) == "1"
        && juce::SystemStats::getEnvironmentVariable ("DISPLAY", {}).isNotEmpty();
}

// DAWs tolerate the errors a bare X server answers some window properties
// with; so does this host.
int tolerateXErrors (Display*, XErrorEvent*)    { return 0; }

// The pointer as the X server moves it for a user: a press at one point, a
// move (with the button held) through `path`, and a release at its end. The
// plug-in's window receives these as from a real mouse.
void pointerGesture (juce::Point<int> press, std::vector<juce::Point<int>> path = {})
{
    Display* display = XOpenDisplay (nullptr);

    if (display == nullptr)
        return;

    auto moveTo = [display] (juce::Point<int> p)
    {
        XTestFakeMotionEvent (display, -1, p.x, p.y, CurrentTime);
        XFlush (display);
        runMessageLoop (40);
    };

    moveTo (press);
    XTestFakeButtonEvent (display, 1, True, CurrentTime);
    XFlush (display);
    runMessageLoop (60);

    for (auto p : path)
        moveTo (p);

    XTestFakeButtonEvent (display, 1, False, CurrentTime);
    XFlush (display);
    XCloseDisplay (display);
    runMessageLoop (200);
}

// The screen's pixels in the area, read from the X server: what the plug-in
// drew into its own window inside the host's.
juce::Image grabScreen (juce::Rectangle<int> area)
{
    juce::Image image (juce::Image::RGB, area.getWidth(), area.getHeight(), true);
    Display* display = XOpenDisplay (nullptr);

    if (display == nullptr)
        return {};

    if (auto* xImage = XGetImage (display, DefaultRootWindow (display), area.getX(), area.getY(),
                                  (unsigned) area.getWidth(), (unsigned) area.getHeight(), AllPlanes, ZPixmap))
    {
        for (int y = 0; y < area.getHeight(); ++y)
            for (int x = 0; x < area.getWidth(); ++x)
            {
                const auto pixel = XGetPixel (xImage, x, y);
                image.setPixelAt (x, y, juce::Colour ((juce::uint8) ((pixel >> 16) & 0xff),
                                                      (juce::uint8) ((pixel >> 8) & 0xff),
                                                      (juce::uint8) (pixel & 0xff)));
            }

        XDestroyImage (xImage);
    }

    XCloseDisplay (display);
    return image;
}

// Pixels of the area whose colour passes the test.
int pixelsWhere (const juce::Image& image, juce::Rectangle<int> area, const std::function<bool (juce::Colour)>& test)
{
    return ovtest::countPixels (image.getClippedImage (area), test);
}

int litPixels (const juce::Image& image, juce::Rectangle<int> area)
{
    return pixelsWhere (image, area, [] (juce::Colour c) { return c.getBrightness() > 0.25f; });
}

// Pixels of the area within a small distance of the colour.
int pixelsNear (const juce::Image& image, juce::Rectangle<int> area, juce::Colour colour)
{
    return pixelsWhere (image, area, [colour] (juce::Colour c)
    {
        return std::abs (c.getRed() - colour.getRed()) + std::abs (c.getGreen() - colour.getGreen())
                 + std::abs (c.getBlue() - colour.getBlue()) < 40;
    });
}

// The accent colours of tracks 1, 2 and 3.
const juce::Colour trackAccents[] { juce::Colour (0xff38c4c8), juce::Colour (0xffeb6292), juce::Colour (0xffec8845) };

// The grid-mode page's three rows, track 3 on top, each in its own accent
// colour, in a window of that width (rows 61 px apart at full size).
void expectTrackRows (const juce::Image& shot, float scale)
{
    for (int t = 0; t < 3; ++t)
    {
        const int top = (int) ((float) (281 + (2 - t) * 61) * scale);
        const juce::Rectangle<int> row (0, top, (int) (1260.0f * scale), (int) (60.0f * scale));
        const int own = pixelsNear (shot, row, trackAccents[t]);

        EXPECT_GT (own, (int) (300.0f * scale * scale)) << "track " << t + 1;

        for (int other = 0; other < 3; ++other)
            if (other != t)
                EXPECT_LT (pixelsNear (shot, row, trackAccents[other]), own / 10) << "track " << t + 1;
    }
}

// Pixels in which two images of the same size differ.
int differingPixels (const juce::Image& a, const juce::Image& b)
{
    int n = 0;

    for (int y = 0; y < a.getHeight(); ++y)
        for (int x = 0; x < a.getWidth(); ++x)
            n += a.getPixelAt (x, y) != b.getPixelAt (x, y) ? 1 : 0;

    return n;
}

// The hues of tracks 1 and 2 at any brightness: cyan (green and blue well
// above red) and pink (red well above green).
bool isCyan (juce::Colour c)    { return c.getGreen() > c.getRed() + 40 && c.getBlue() > c.getRed() + 40; }
bool isPink (juce::Colour c)    { return c.getRed() > c.getGreen() + 40 && c.getBlue() > c.getGreen(); }
int cyanPixels (const juce::Image& image, juce::Rectangle<int> area)    { return pixelsWhere (image, area, isCyan); }

// The track selector's button of the track (0..2) lit in the track's hue, as
// it is once the editor has given that track the focus.
bool showsFocus (int track)
{
    const juce::Rectangle<int> button (57 + 58 * track, 39, 58, 20);
    return pixelsWhere (grabScreen (button), button.withZeroOrigin(), track == 1 ? isPink : isCyan) > 60;
}

// The upper panel at full size, track 1 focused: "Track1" lit in its colour
// and the other two not, the set-all and range boxes writing in it, the page
// selector, the four block units with their rows of numbers, the chainer
// editor in chainer 1's colour, and the tooltip bar's icon along the bottom.
void expectUpperPanel (const juce::Image& shot)
{
    EXPECT_GT (cyanPixels (shot, { 57, 39, 58, 20 }), 60) << "Track1";
    EXPECT_LT (cyanPixels (shot, { 115, 39, 116, 20 }), 5) << "Track2, Track3";
    EXPECT_GT (cyanPixels (shot, { 622, 39, 54, 21 }), 15) << "set-all box";
    EXPECT_GT (cyanPixels (shot, { 758, 39, 54, 21 }), 15) << "range box";
    EXPECT_GT (cyanPixels (shot, { 6, 175, 41, 82 }), 100) << "page selector";

    for (int b = 0; b < 4; ++b)
        EXPECT_GT (litPixels (shot, { 52 + 204 * b, 175, 194, 78 }), 200) << "numbers of block " << b + 1;

    EXPECT_GT (cyanPixels (shot, { 872, 38, 384, 235 }), 300) << "chainer editor";
    EXPECT_GT (litPixels (shot, { 2, 471, 19, 19 }), 20) << "tooltip bar";
}

void savePng (const juce::Image& image, const juce::String& name)
{
    const auto file = juce::File (OVKEVA_HOST_SCREENSHOT_DIR).getChildFile (name);
    file.deleteFile();
    juce::FileOutputStream out (file);

    if (out.openedOk())
        juce::PNGImageFormat().writeImageToStream (image, out);
}

class HostEditor : public ::testing::Test
{
protected:
    void SetUp() override
    {
        if (! runsOnDisplay())
            GTEST_SKIP() << "needs Xvfb: run by host.xvfb.Editor";

        XSetErrorHandler (&tolerateXErrors);
        juce::String error;
        plugin = HostedPlugin::load (bundleUnderTest(), 48000.0, 512, error);
        ASSERT_NE (plugin, nullptr) << error;
    }

    void TearDown() override
    {
        closeEditor();
        plugin.reset();
    }

    juce::AudioProcessorEditor* openEditor()
    {
        editor.reset (plugin->instance().createEditorIfNeeded());

        if (editor != nullptr)
        {
            editor->setTopLeftPosition (0, 0);
            editor->addToDesktop (0);
            editor->setVisible (true);
            runMessageLoop (500);
        }

        return editor.get();
    }

    void closeEditor()
    {
        if (editor != nullptr)
            plugin->instance().editorBeingDeleted (editor.get());

        editor.reset();
        runMessageLoop (100);
    }

    std::unique_ptr<HostedPlugin> plugin;
    std::unique_ptr<juce::AudioProcessorEditor> editor;
};
} // namespace

TEST_F (HostEditor, OpensResizesClosesAndReopensTheEditorOfTheBundle)
{
    ASSERT_TRUE (plugin->instance().hasEditor());
    ASSERT_NE (openEditor(), nullptr);

    // The plug-in's own editor asks for 1260 x 492 (JUCE's generic view would not).
    EXPECT_EQ (editor->getWidth(), 1260);
    EXPECT_EQ (editor->getHeight(), 492);
    EXPECT_TRUE (waitFor ([] { return showsFocus (0); })) << "track 1 focused";

    // On screen: the lit menu bar across the top, the grid-mode page below it
    // with its three track rows.
    auto shot = grabScreen ({ 0, 0, 1260, 492 });
    savePng (shot, "host-editor-100.png");
    EXPECT_GT (litPixels (shot, { 138, 1, 761, 32 }), 300);
    expectTrackRows (shot, 1.0f);
    expectUpperPanel (shot);

    // The host resizes it to half: the plug-in draws its layout at half size.
    editor->setSize (630, 246);
    runMessageLoop (500);
    EXPECT_EQ (editor->getWidth(), 630);
    EXPECT_EQ (editor->getHeight(), 246);
    shot = grabScreen ({ 0, 0, 630, 246 });
    savePng (shot, "host-editor-50.png");
    EXPECT_GT (litPixels (shot, { 69, 0, 381, 17 }), 100);
    expectTrackRows (shot, 0.5f);

    // Closed and opened again: the editor comes back at the size it had.
    closeEditor();
    ASSERT_NE (openEditor(), nullptr);
    EXPECT_EQ (editor->getWidth(), 630);
    EXPECT_EQ (editor->getHeight(), 246);

    editor->setSize (1260, 492);
    runMessageLoop (300);
    closeEditor();
}

TEST_F (HostEditor, AStepAndItsVelocityDrawnOnScreenPlayAndComeBackInAFreshInstance)
{
    ASSERT_NE (openEditor(), nullptr);
    ASSERT_TRUE (waitFor ([] { return showsFocus (0); })) << "track 1 focused";

    // The preset name as an unchanged preset shows it (no "*").
    const juce::Rectangle<int> presetName (432, 4, 210, 26);
    const auto unchangedName = grabScreen (presetName);

    // A click on step 3 of block 1 of track 2 (its row, second from the
    // bottom) switches it on and gives track 2 the focus, so the upper panel
    // shows its step values: the velocity of step 3 is drawn up past its
    // bar's top.
    const juce::Rectangle<int> cell (147, 351, 46, 22), bar (150, 68, 46, 83);
    const auto inCell = cell.reduced (4);
    const auto cellIsOn = [inCell]
    {
        return pixelsWhere (grabScreen (inCell), inCell.withZeroOrigin(), isPink) > inCell.getWidth() * inCell.getHeight() * 9 / 10;
    };
    const auto barTop = bar.withHeight (30).reduced (3, 2);
    const auto area = barTop.getWidth() * barTop.getHeight();
    const auto reddish = [] (juce::Colour c) { return c.getRed() > c.getGreen() + 12; };
    const auto barIsFull = [=] { return pixelsWhere (grabScreen (barTop), barTop.withZeroOrigin(), reddish) > area / 2; };

    pointerGesture (cell.getCentre());
    ASSERT_TRUE (waitFor (cellIsOn)) << "the step is on";
    ASSERT_TRUE (waitFor ([] { return showsFocus (1); })) << "track 2 focused";
    pointerGesture ({ bar.getCentreX(), bar.getY() + 30 }, { { bar.getCentreX(), bar.getY() + 10 }, { bar.getCentreX(), 50 } });
    ASSERT_TRUE (waitFor (barIsFull)) << "the velocity bar is full";
    EXPECT_TRUE (waitFor ([&] { return differingPixels (grabScreen (presetName), unchangedName) > 0; }))
        << "the edits mark the preset as changed";

    // Two bars of the host's transport: track 2's D1, on channel 1, at velocity 127, once a bar.
    plugin->playHead().playing = true;
    const auto out = plugin->run (2 * 4 * 24000);
    plugin->playHead().playing = false;
    juce::StringArray ons;

    for (const auto& m : out)
        if (m.message.isNoteOn())
            ons.add (juce::String (m.sample) + ": " + m.message.getDescription());

    ASSERT_EQ (ons.size(), 2) << ons.joinIntoString ("\n");

    for (const auto& on : ons)
        EXPECT_TRUE (on.endsWith ("Note on D1 Velocity 127 Channel 1")) << on;

    // The state the host saves, restored in a fresh instance: its editor
    // shows the step on in track 2's colour and the step's velocity bar full.
    const auto state = plugin->getState();
    closeEditor();
    plugin.reset();

    juce::String error;
    plugin = HostedPlugin::load (bundleUnderTest(), 48000.0, 512, error);
    ASSERT_NE (plugin, nullptr) << error;
    // The editor opens while the restored state still settles; it must not
    // move the track selector on the way (a host would record that as an edit).
    struct Writes : public juce::AudioProcessorParameter::Listener
    {
        void parameterValueChanged (int, float value) override    { values.add (value); }
        void parameterGestureChanged (int, bool) override          {}
        juce::Array<float> values;
    } trackSelectorWrites;

    auto* trackSelector = plugin->parameterNamed ("Track Select");
    ASSERT_NE (trackSelector, nullptr);
    plugin->setState (state);
    const auto restoredTrack = trackSelector->getValue();
    trackSelector->addListener (&trackSelectorWrites);
    ASSERT_NE (openEditor(), nullptr);

    EXPECT_TRUE (waitFor ([] { return showsFocus (1); })) << "track 2 focused";
    EXPECT_TRUE (waitFor (cellIsOn)) << "the step is on";
    EXPECT_TRUE (waitFor (barIsFull)) << "the velocity bar is full";
    runMessageLoop (700);
    trackSelector->removeListener (&trackSelectorWrites);

    for (auto value : trackSelectorWrites.values)
        EXPECT_EQ (value, restoredTrack);

    // Its neighbours stay off: the cell dark, the bar only outlined.
    const auto shot = grabScreen ({ 0, 0, 1260, 492 });
    savePng (shot, "host-editor-restored.png");
    EXPECT_EQ (pixelsWhere (shot, inCell.translated (-48, 0), isPink), 0);
    EXPECT_LT (pixelsWhere (shot, barTop.translated (-48, 0), reddish), area / 10);
}

TEST (HostBundle, CarriesTheReadmeThatTheEditorsLinksOpen)
{
    const auto readme = bundleUnderTest().getChildFile ("Contents/Resources/README.md");
    ASSERT_TRUE (readme.existsAsFile()) << readme.getFullPathName();
    EXPECT_TRUE (readme.loadFileAsString().startsWith ("# OV-KEVA free"));
}
