/*
 * Builds the plug-in menu and the preset menu, shows both asynchronously through OvGuiSeams, and
 * maps preset menu ids back to files. The preset side keeps an OvPresetListing and a flat
 * presetPathList. A preset id is a 1-based position in that list, and the arrows and
 * getFileForLoadingPreset read the same list, so an id chosen from a menu stays valid only until
 * the list is rebuilt. A chosen id reaches menuItemSelected through a weak reference, which goes
 * null when the handler is destroyed.
 */
#include "gui/OvMainMenuHandler.h"

#include "gui/OvGuiSeams.h"
#include "plugin/OvPresetArchive.h"

#include <cstdlib>

namespace
{
    // Both menus: sized from the editor's bounds, under the pressed button,
    // inside the editor.
    juce::PopupMenu::Options menuOptions (juce::Rectangle<int> area, float widthFraction, int maxColumns,
                                          juce::Button* button, juce::Component* parent)
    {
        // The minimum width is a fraction of the editor's width and the item height is 6% of its
        // height; for example, an editor 1000 px wide gives the plug-in menu a minimum width of
        // 230 px.
        return juce::PopupMenu::Options()
                   .withMinimumWidth ((int) (widthFraction * (float) area.getWidth()))
                   .withStandardItemHeight ((int) (0.06f * (float) area.getHeight()))
                   .withMaximumNumColumns (maxColumns)
                   .withTargetComponent (button)
                   .withParentComponent (parent);
    }
}

OvMainMenuHandler::OvMainMenuHandler() = default;

OvMainMenuHandler::~OvMainMenuHandler()
{
    // Clearing the master reference makes every weak reference held by a pending menu callback
    // read null from here on.
    masterReference.clear();
}

//==============================================================================
juce::PopupMenu OvMainMenuHandler::getMyPluginPopupMenu() const
{
    juce::PopupMenu menu;
    menu.addItem (idInitializeAll, "Initialize All Param Values");
    menu.addSeparator();
    menu.addItem (idSetPresetFolder, "Set Preset Folder Location");
    menu.addItem (idOpenPresetFolder, "Open Preset Folder");
    menu.addSeparator();

    juce::PopupMenu resize;

    // This adds 16 items: offset 0 is "50%", each next id adds 10%, and offset 15 (idZoomLast) is
    // "200%".
    for (int id = idZoomFirst; id <= idZoomLast; ++id)
        resize.addItem (id, juce::String (50 + (id - idZoomFirst) * 10) + "%");

    menu.addSubMenu ("Resize", resize);
    menu.addSeparator();
    menu.addItem (idResetWindowSize, "Reset Window Size");
    menu.addSeparator();
    menu.addItem (idVisitHomePage, "Visit Orvelin");
    menu.addItem (idManualPage, "Go to Manual Page");
    menu.addItem (idBugReport, "Bug Report");
    menu.addSeparator();
    menu.addItem (idAbout, "About");
    return menu;
}

void OvMainMenuHandler::openMyPluginMenu (juce::Rectangle<int> area, juce::Button* button, juce::Component* parent)
{
    if (parent == nullptr)
        return;

    showMenu (getMyPluginPopupMenu(), menuOptions (area, 0.23f, 16, button, parent));
}

void OvMainMenuHandler::showMenu (juce::PopupMenu menu, const juce::PopupMenu::Options& options)
{
    // The menu may outlive the handler (the editor closes while it is open):
    // it then reports nothing.
    juce::WeakReference<OvMainMenuHandler> handler (this);

    OvGuiSeams::showPopupMenu (std::move (menu), options, [handler] (int result)
    {
        // Result 0 means the menu was dismissed. Notes and unusable entries have id -1 and are
        // disabled, so only positive ids are passed on.
        if (result > 0 && handler != nullptr)
            handler->menuItemSelected (result);
    });
}

juce::String OvMainMenuHandler::getAboutText()
{
    return juce::String ("OV-KEVA free 1.2.1 by Orvelin\n")
         + " \n"
         + "VST is a trademark of Steinberg Media Technologies GmbH\n"
         + "Audio Units is a trademark of Apple Inc";
}

juce::File OvMainMenuHandler::getLinkTarget (Link link)
{
    // The plug-in's module lies in "<bundle>/Contents/<architecture>/"; the
    // build puts the README into "<bundle>/Contents/Resources/". Until the
    // project has pages of its own, all three links lead there.
    const auto readme = juce::File::getSpecialLocation (juce::File::currentExecutableFile)
                            .getParentDirectory()
                            .getSiblingFile ("Resources")
                            .getChildFile ("README.md");

    switch (link)
    {
        case Link::homePage:
        case Link::manual:
        case Link::bugReport:
            break;
    }

    return readme;
}

juce::String OvMainMenuHandler::random_string (size_t length)
{
    static const char characters[] = "0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz";
    juce::String result;

    for (size_t i = 0; i < length; ++i)
        result += juce::String::charToString ((juce::juce_wchar) characters[std::rand() % 62]);

    return result;
}

//==============================================================================
void OvMainMenuHandler::clearPresetList()
{
    // This runs before every full listing, so that ticking starts afresh and preset ids restart at
    // 1.
    presetPathList.clearQuick();
    curPresetFound = false;
}

void OvMainMenuHandler::addFilesToMenu (juce::PopupMenu& menu, const juce::String& folder, const juce::String& current)
{
    listing.update (folder);
    // Ids continue after the paths already in the list; with 5 paths listed, this folder's first
    // preset gets id 6.
    const int firstId = presetPathList.size() + 1;
    addEntriesToMenu (menu, listing.getRoot(), firstId, current);
    presetPathList.addArray (listing.getPaths());

    if (listing.getLeftOutNote().isNotEmpty())
    {
        juce::PopupMenu::Item note (listing.getLeftOutNote());
        // A disabled item with id -1 can never come back as a preset id.
        note.setID (-1).setEnabled (false);
        menu.addSeparator();
        menu.addItem (std::move (note));
    }
}

void OvMainMenuHandler::addEntriesToMenu (juce::PopupMenu& menu, const OvPresetListing::Entry& folder, int firstId,
                                          const juce::String& current)
{
    using Kind = OvPresetListing::Entry::Kind;

    for (const auto& entry : folder.entries)
    {
        switch (entry.kind)
        {
            case Kind::folder:
            {
                juce::PopupMenu subMenu;
                // Sub-menus get the same firstId, because presetIndex counts through the whole
                // listing's path array, not per folder.
                addEntriesToMenu (subMenu, entry, firstId, current);
                menu.addSubMenu (entry.text, std::move (subMenu), true);
                break;
            }

            case Kind::preset:
            {
                // Only the first entry whose path equals current is ticked; once one is found,
                // curPresetFound stays true for the rest of the listing.
                const bool ticked = ! curPresetFound && listing.getPaths()[entry.presetIndex] == current;
                curPresetFound = curPresetFound || ticked;
                menu.addItem (firstId + entry.presetIndex, entry.text, true, ticked);
                break;
            }

            case Kind::unusable:
            {
                // Shown, never chosen: no id of a preset.
                juce::PopupMenu::Item item (entry.text);
                item.setID (-1).setEnabled (false);
                menu.addItem (std::move (item));
                break;
            }
        }
    }
}

void OvMainMenuHandler::refreshPresetList (const juce::String& folder)
{
    clearPresetList();
    listing.update (folder);
    // The list is replaced with the listing's paths, so ids again run from 1 to the number of
    // presets.
    presetPathList = listing.getPaths();
}

juce::PopupMenu OvMainMenuHandler::getMyPresetPopupMenu (const juce::String& folder, const juce::String& current)
{
    clearPresetList();
    juce::PopupMenu menu;
    addFilesToMenu (menu, folder, current);
    return menu;
}

void OvMainMenuHandler::openMyPresetMenu (juce::Rectangle<int> area, juce::Button* button, const juce::String& folder,
                                          const juce::String& current, juce::Component* parent)
{
    if (parent == nullptr || folder.isEmpty())
        return;

    showMenu (getMyPresetPopupMenu (folder, current), menuOptions (area, 0.2f, 8, button, parent));
}

int OvMainMenuHandler::presetSelectArrow (bool forward, const juce::String& current, const juce::String& folder)
{
    // Stepping needs the paths only, not a menu.
    refreshPresetList (folder);
    const int n = presetPathList.size();

    if (n == 0)
        return 0;

    // An empty current is treated as a preset that is not listed.
    const int index = current.isEmpty() ? -1 : presetPathList.indexOf (current);

    if (index < 0)
        return forward ? 1 : n;

    // Positions are 1-based. With n = 3 and current at index 2 (position 3), forward wraps to 1
    // and backward gives 2.
    const int position = index + 1;

    if (forward)
        return position < n ? position + 1 : 1;

    return position > 1 ? position - 1 : n;
}

juce::File OvMainMenuHandler::getFileForLoadingPreset (int id, juce::String& current, const juce::String& folder)
{
    // The folder is listed only when nothing is listed yet; otherwise ids refer to the last
    // listing, even if files have changed since then.
    if (presetPathList.isEmpty())
        refreshPresetList (folder);

    if (id < 1 || id > presetPathList.size())
        return {};

    const auto path = presetPathList[id - 1];

    // The file may have gone since the listing; current is then left untouched.
    if (! ovkeva::preset::isRegularFile (juce::File (path)))
        return {};

    current = path;
    return juce::File (path);
}
