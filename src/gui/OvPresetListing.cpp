#include "gui/OvPresetListing.h"

#include <algorithm>
#include <climits>
#include <cstring>
#include <ctime>

#include <dirent.h>
#include <stdlib.h>
#include <sys/stat.h>

namespace
{
    // A folder whose time lies this close to the start of a walk may change
    // again without its time changing (file systems keep times in steps of up
    // to two seconds).
    constexpr long long untrustedSeconds = 3;

    long long nowInSeconds()
    {
        timespec now {};
        ::clock_gettime (CLOCK_REALTIME, &now);
        return (long long) now.tv_sec;
    }

    // The names are read as bytes: a name that is not UTF-8 (or would not
    // come back as the same bytes) is kept apart instead of being lost in a
    // conversion. Answers whether the name converted.
    bool toText (const std::string& name, juce::String& text)
    {
        if (! juce::CharPointer_UTF8::isValidString (name.data(), (int) name.size()))
            return false;

        text = juce::String::fromUTF8 (name.data(), (int) name.size());
        return text.getNumBytesAsUTF8() == name.size() && std::memcmp (text.toRawUTF8(), name.data(), name.size()) == 0;
    }

    juce::String latin1 (const std::string& bytes)
    {
        juce::String text;
        text.preallocateBytes (bytes.size() * 2);

        for (const char c : bytes)
            text += juce::String::charToString ((juce::juce_wchar) static_cast<unsigned char> (c));

        return text;
    }

    // As juce::File::getFileNameWithoutExtension, for a name.
    juce::String withoutExtension (const juce::String& name)
    {
        const int dot = name.lastIndexOfChar ('.');
        return dot > 0 ? name.substring (0, dot) : name;
    }

    std::string realPathOf (const std::string& path)
    {
        char resolved[PATH_MAX];

        if (::realpath (path.c_str(), resolved) != nullptr)
            return resolved;

        return path;
    }

    std::string childPath (const std::string& folder, const std::string& name)
    {
        return ! folder.empty() && folder.back() == '/' ? folder + name : folder + "/" + name;
    }

    juce::String childRelative (const juce::String& relative, const juce::String& name)
    {
        return relative.isEmpty() ? name : relative + "/" + name;
    }

    struct FolderNames
    {
        std::vector<std::string> folders, files;
    };

    // The folder's entries that are not hidden, sorted by their bytes (for
    // UTF-8 the order of the characters, with case); links are followed.
    FolderNames readFolder (const std::string& path)
    {
        FolderNames names;
        DIR* dir = ::opendir (path.c_str());

        if (dir == nullptr)
            return names;

        while (const auto* entry = ::readdir (dir))
        {
            const std::string name (entry->d_name);

            if (name.empty() || name[0] == '.')
                continue;

            bool isFolder = entry->d_type == DT_DIR;

            if (entry->d_type == DT_LNK || entry->d_type == DT_UNKNOWN)
            {
                struct stat info {};
                isFolder = ::stat (childPath (path, name).c_str(), &info) == 0 && S_ISDIR (info.st_mode);
            }

            (isFolder ? names.folders : names.files).push_back (name);
        }

        ::closedir (dir);
        std::sort (names.folders.begin(), names.folders.end());
        std::sort (names.files.begin(), names.files.end());
        return names;
    }
}

bool OvPresetListing::Stamp::operator== (const Stamp& other) const noexcept
{
    return exists == other.exists && isFolder == other.isFolder && device == other.device && inode == other.inode
        && modifiedSeconds == other.modifiedSeconds && modifiedNanoseconds == other.modifiedNanoseconds;
}

OvPresetListing::OvPresetListing (juce::String presetWildcard) : wildcard (std::move (presetWildcard)) {}

OvPresetListing::Stamp OvPresetListing::stampOf (const std::string& path)
{
    Stamp stamp;
    stamp.path = path;
    struct stat info {};

    if (::stat (path.c_str(), &info) != 0)
        return stamp;

    stamp.exists = true;
    stamp.isFolder = S_ISDIR (info.st_mode);
    stamp.device = (unsigned long long) info.st_dev;
    stamp.inode = (unsigned long long) info.st_ino;
    stamp.modifiedSeconds = (long long) info.st_mtim.tv_sec;
    stamp.modifiedNanoseconds = (long long) info.st_mtim.tv_nsec;
    return stamp;
}

void OvPresetListing::setLimits (int files, int folders)
{
    maxFiles = files;
    maxFolders = folders;
    clear();
}

void OvPresetListing::clear()
{
    listed = false;
    root = {};
    paths.clear();
    leftOutNote = {};
    stamps.clear();
}

bool OvPresetListing::isUnchanged (const juce::String& folder) const
{
    if (! listed || ! reusable || folder != listedFolder)
        return false;

    return std::all_of (stamps.begin(), stamps.end(), [] (const Stamp& s) { return stampOf (s.path) == s; });
}

bool OvPresetListing::update (const juce::String& folderText)
{
    // "/a/b" and "/a/b/" are one folder; a relative path lists nothing.
    const bool absolute = folderText.isNotEmpty() && juce::File::isAbsolutePath (folderText);
    const auto folder = absolute ? juce::File (folderText).getFullPathName() : juce::String();

    if (isUnchanged (folder))
        return false;

    clear();
    listed = true;
    listedFolder = folder;
    stopped = false;
    const auto walkStart = nowInSeconds();

    if (absolute)
    {
        const auto path = folder.toStdString();
        walkedFolders.insert (realPathOf (path));
        walk (path, {}, root);
        walkedFolders.clear();
    }

    reusable = std::all_of (stamps.begin(), stamps.end(), [walkStart] (const Stamp& s)
    {
        return ! s.exists || s.modifiedSeconds < walkStart - untrustedSeconds;
    });

    return true;
}

bool OvPresetListing::hasRoomFor (bool folder, const juce::String& relative)
{
    const bool room = folder ? (int) walkedFolders.size() < maxFolders : paths.size() < maxFiles;

    if (! room)
    {
        stopped = true;
        leftOutNote = "Not listed: \"" + relative + "\" and everything after it (more than "
                    + juce::String (folder ? maxFolders : maxFiles) + (folder ? " folders)" : " presets)");
    }

    return room;
}

void OvPresetListing::walk (const std::string& path, const juce::String& relative, Entry& into)
{
    stamps.push_back (stampOf (path));

    if (! stamps.back().isFolder)
        return;

    const auto names = readFolder (path);

    for (const auto& name : names.folders)
        if (! stopped)
            addFolder (childPath (path, name), name, relative, into);

    for (const auto& name : names.files)
        if (! stopped)
            addFile (childPath (path, name), name, relative, into);
}

void OvPresetListing::addFolder (const std::string& path, const std::string& name, const juce::String& relative,
                                 Entry& into)
{
    juce::String text;

    if (! toText (name, text))
    {
        into.entries.push_back ({ Entry::Kind::unusableName, unusableNameText (name, true), -1, {} });
        return;
    }

    const auto real = realPathOf (path);

    // A folder reached again through a link is not walked again.
    if (walkedFolders.count (real) != 0 || ! hasRoomFor (true, childRelative (relative, text)))
        return;

    walkedFolders.insert (real);
    Entry folder { Entry::Kind::folder, text, -1, {} };
    walk (path, childRelative (relative, text), folder);
    into.entries.push_back (std::move (folder));
}

void OvPresetListing::addFile (const std::string& path, const std::string& name, const juce::String& relative,
                               Entry& into)
{
    juce::String text;

    if (! toText (name, text))
    {
        // Compared with case, as everywhere else: "Lead.ZIP" is no preset.
        if (latin1 (name).matchesWildcard (wildcard, false))
            into.entries.push_back ({ Entry::Kind::unusableName, unusableNameText (name, false), -1, {} });

        return;
    }

    if (! text.matchesWildcard (wildcard, false) || ! hasRoomFor (false, childRelative (relative, text)))
        return;

    into.entries.push_back ({ Entry::Kind::preset, withoutExtension (text), paths.size(), {} });
    paths.add (juce::String::fromUTF8 (path.data(), (int) path.size()));
}

juce::String OvPresetListing::unusableNameText (const std::string& rawName, bool isFolder)
{
    if (isFolder)
        return latin1 (rawName) + " (cannot be listed: the folder's name is not UTF-8)";

    return withoutExtension (latin1 (rawName)) + " (cannot be loaded: the file's name is not UTF-8)";
}
