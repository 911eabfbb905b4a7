#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

#include "gui/OvPresetListing.h"

/** The editor's menus: the plug-in menu (initialise, preset folder, zoom,
    links, about) and the preset menu built from the preset folder, with the
    list of preset files of the last listing and the preset arrows' stepping.

    A base class of the editor: a chosen item reaches menuItemSelected, which
    the editor overrides. Every menu id is one of MenuIds, or a preset id: the
    1-based position of the file in the last listing.

    Menus are shown asynchronously; a menu still open when the handler goes
    away reports nothing. Message thread only.
*/
class OvMainMenuHandler
{
public:
    enum MenuIds
    {
        idSave = 100000001,
        idSaveAs = 100000002,
        idInitializeAll = 100000003,
        idSetPresetFolder = 100000006,
        idOpenPresetFolder = 100000007,
        idVisitHomePage = 100000008,
        idManualPage = 100000009,
        idBugReport = 100000010,
        idAbout = 100000013,
        idResetWindowSize = 100000014,
        idCopyStateToClipboard = 100000015,
        idReadStateFromClipboard = 100000016,
        idNoAction = 100000017,
        idToggleResizeCorner = 100000018,
        idZoomFirst = 100000019,    // "50%"
        idZoomLast = 100000034,     // "200%"
        idFirstMenuCommand = idSave,
        idLastMenuCommand = idZoomLast
    };

    OvMainMenuHandler();
    virtual ~OvMainMenuHandler();

    /** Performs a menu id; the editor overrides it. */
    virtual void menuItemSelected (int /*id*/) {}

    static bool isMenuCommand (int id) noexcept    { return id >= idFirstMenuCommand && id <= idLastMenuCommand; }

    /** The zoom of a "Resize" item: 0.5 for "50%" up to 2.0 for "200%". */
    static float zoomForMenuId (int id) noexcept   { return (float) (id - idZoomFirst) * 0.1f + 0.5f; }

    //==============================================================================
    // Plug-in menu

    juce::PopupMenu getMyPluginPopupMenu() const;

    /** Shows the plug-in menu under the button; area is the editor's local
        bounds, parent the editor. Nothing happens without a parent. */
    void openMyPluginMenu (juce::Rectangle<int> area, juce::Button* button, juce::Component* parent);

    /** The about overlay's title lines. */
    static juce::String getAboutText();

    /** The three link targets (home page, manual, bug report): this project's
        pages, which for now are the README installed in the plug-in bundle. */
    enum class Link { homePage, manual, bugReport };
    static juce::File getLinkTarget (Link);

    //==============================================================================
    // Preset listing

    /** Appends the preset folder's listing (see OvPresetListing) to the
        menu: sub-folders as sub-menus, presets shown without extension with the
        id (files listed so far) + 1, the first whose path equals current
        ticked, and names that cannot be loaded as disabled items saying why.
        The path of every listed preset is appended to the preset file list.
        A listing cut at its limits ends with a disabled item saying what was
        left out. */
    void addFilesToMenu (juce::PopupMenu& menu, const juce::String& folder, const juce::String& current);

    /** The folder's listing, brought up to date, as a menu. */
    juce::PopupMenu getMyPresetPopupMenu (const juce::String& folder, const juce::String& current);

    /** Lists the folder into a menu and shows it under the button; a chosen
        item reaches menuItemSelected. Nothing happens without a parent or a folder. */
    void openMyPresetMenu (juce::Rectangle<int> area, juce::Button* button, const juce::String& folder,
                           const juce::String& current, juce::Component* parent);

    /** Brings the listing up to date and gives the preset id to step to from current:
        forward from the last preset wraps to the first, backward from the first
        to the last; with no current preset (or one not listed) forward gives
        the first and backward the last. 0 when the folder holds no preset. */
    int presetSelectArrow (bool forward, const juce::String& current, const juce::String& folder);

    /** The file of a preset id of the last listing (the folder is listed first
        when nothing has been listed yet), or an empty File when the id is out of
        range or no regular file is there any more. current is set to the file's
        path when it is there. */
    juce::File getFileForLoadingPreset (int id, juce::String& current, const juce::String& folder);

    const juce::StringArray& getPresetPathList() const noexcept    { return presetPathList; }
    OvPresetListing& getPresetListing() noexcept                   { return listing; }

    void modalStateFinished (int result)    { modalResult = result; }
    static juce::String random_string (size_t length);
    static int getRandomPresetNumb()        { return 0; }

    const juce::String presetWildcard { "*.zip" };

private:
    void clearPresetList();
    void addEntriesToMenu (juce::PopupMenu& menu, const OvPresetListing::Entry& folder, int firstId,
                           const juce::String& current);
    void refreshPresetList (const juce::String& folder);
    void showMenu (juce::PopupMenu, const juce::PopupMenu::Options&);

    juce::StringArray presetPathList;
    int modalResult = 0;
    bool curPresetFound = false;

    // Kept between menus and arrows while the folders are unchanged.
    OvPresetListing listing { presetWildcard };

    JUCE_DECLARE_WEAK_REFERENCEABLE (OvMainMenuHandler)
    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (OvMainMenuHandler)
};
