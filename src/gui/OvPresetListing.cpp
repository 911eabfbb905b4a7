#include "gui/OvPresetListing.h"

#include <algorithm>
#include <atomic>
#include <cstring>
#include <ctime>
#include <system_error>
#include <thread>

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>

namespace
{
    // A folder whose time lies this close to the start of a walk may change
    // again without its time changing (file systems keep times in steps of up
    // to two seconds).
    constexpr long long untrustedSeconds = 3;

    // The comparison of a kept listing with the folders uses more threads
    // only where each has this many folders to look at, and no more than four.
    constexpr size_t stampsPerThread = 2000;
    constexpr size_t maxCheckThreads = 4;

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
        struct File
        {
            std::string name;
            // A link (or an entry of unknown type) is looked at by its path.
            bool isLink = false, isRegular = true;

            bool operator< (const File& other) const noexcept    { return name < other.name; }
        };

        std::vector<std::string> folders;
        std::vector<File> files;
    };

    // Opens a folder for reading: its path is looked up once, and the stamp
    // and the entries are read from the open folder. -1 when it cannot be.
    int openFolder (const std::string& path)
    {
        return ::open (path.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    }

    void closeFolder (int fd)
    {
        if (fd >= 0)
            ::close (fd);
    }

    // Reads and closes an open folder: its entries that are not hidden,
    // sorted by their bytes (for UTF-8 the order of the characters, with
    // case); links are followed. Everything that is no folder counts as a
    // file here: what cannot be loaded is sorted out where the name is known
    // to be a preset's. The entries are read in blocks straight from the
    // folder, a system call for some hundreds of them.
    FolderNames readFolder (int fd)
    {
        FolderNames names;
        alignas (8) char block[32768];
        ::ssize_t bytes = 0;

        while (fd >= 0 && (bytes = ::getdents64 (fd, block, sizeof (block))) > 0)
        {
            for (::ssize_t offset = 0; offset < bytes;)
            {
                const auto* entry = reinterpret_cast<const struct dirent64*> (block + offset);
                offset += entry->d_reclen;
                const char* name = entry->d_name;

                if (name[0] == '\0' || name[0] == '.')
                    continue;

                bool isFolder = entry->d_type == DT_DIR;
                const bool mayBeLink = entry->d_type == DT_LNK || entry->d_type == DT_UNKNOWN;

                // Relative to the open folder: one name looked up, however
                // deep the folder lies.
                if (mayBeLink)
                {
                    struct stat info {};
                    isFolder = ::fstatat (fd, name, &info, 0) == 0 && S_ISDIR (info.st_mode);
                }

                if (isFolder)
                    names.folders.emplace_back (name);
                else
                    names.files.push_back ({ name, mayBeLink, entry->d_type == DT_REG });
            }
        }

        closeFolder (fd);
        std::sort (names.folders.begin(), names.folders.end());
        std::sort (names.files.begin(), names.files.end());
        return names;
    }
}

bool OvPresetListing::Stamp::operator== (const Stamp& other) const noexcept
{
    return timed == other.timed && exists == other.exists && isFolder == other.isFolder && isFile == other.isFile
        && device == other.device && inode == other.inode && modifiedSeconds == other.modifiedSeconds
        && modifiedNanoseconds == other.modifiedNanoseconds;
}

OvPresetListing::OvPresetListing (juce::String presetWildcard) : wildcard (std::move (presetWildcard)) {}

OvPresetListing::Stamp OvPresetListing::stampOf (const std::string& path, bool timed, int openFd)
{
    Stamp stamp;
    stamp.path = path;
    stamp.timed = timed;
    struct stat info {};

    if ((openFd >= 0 ? ::fstat (openFd, &info) : ::stat (path.c_str(), &info)) != 0)
        return stamp;

    stamp.exists = true;
    stamp.isFolder = S_ISDIR (info.st_mode);
    stamp.isFile = S_ISREG (info.st_mode);
    stamp.device = (unsigned long long) info.st_dev;
    stamp.inode = (unsigned long long) info.st_ino;

    if (timed)
    {
        stamp.modifiedSeconds = (long long) info.st_mtim.tv_sec;
        stamp.modifiedNanoseconds = (long long) info.st_mtim.tv_nsec;
    }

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

    // A stat costs a microsecond or more, most of it entering the kernel: a
    // large tree's folders are looked at by a few threads at once, each
    // stopping as soon as any finds a change.
    std::atomic<bool> changed { false };

    auto check = [this, &changed] (size_t begin, size_t end)
    {
        for (auto i = begin; i < end && ! changed.load (std::memory_order_relaxed); ++i)
            if (! (stampOf (stamps[i].path, stamps[i].timed) == stamps[i]))
                changed = true;
    };

    const auto threads = stamps.size() < stampsPerThread
                       ? size_t (1)
                       : juce::jlimit (size_t (1), maxCheckThreads,
                                       std::min ((size_t) std::thread::hardware_concurrency(), stamps.size() / stampsPerThread));
    const auto slice = (stamps.size() + threads - 1) / threads;
    std::vector<std::thread> helpers;

    for (size_t t = 1; t < threads; ++t)
    {
        try
        {
            helpers.emplace_back (check, t * slice, std::min (stamps.size(), (t + 1) * slice));
        }
        catch (const std::system_error&)
        {
            // No thread to be had: this one does the slice.
            check (t * slice, std::min (stamps.size(), (t + 1) * slice));
        }
    }

    check (0, std::min (stamps.size(), slice));

    for (auto& helper : helpers)
        helper.join();

    return ! changed;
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
        const int fd = openFolder (path);
        stamps.push_back (stampOf (path, true, fd));

        if (stamps.back().isFolder)
        {
            walkedFolders.insert ({ stamps.back().device, stamps.back().inode });
            walk (fd, path, {}, root);
        }
        else
        {
            closeFolder (fd);
        }

        walkedFolders.clear();
    }

    reusable = std::all_of (stamps.begin(), stamps.end(), [walkStart] (const Stamp& s)
    {
        return ! s.timed || ! s.exists || s.modifiedSeconds < walkStart - untrustedSeconds;
    });

    return true;
}

bool OvPresetListing::hasRoomFor (bool folder, const juce::String& relative, const juce::String& name)
{
    const bool room = folder ? (int) walkedFolders.size() < maxFolders : paths.size() < maxFiles;

    if (! room)
    {
        stopped = true;
        leftOutNote = "Not listed: \"" + childRelative (relative, name) + "\" and everything after it (more than "
                    + juce::String (folder ? maxFolders : maxFiles) + (folder ? " folders)" : " presets)");
    }

    return room;
}

void OvPresetListing::walk (int fd, const std::string& path, const juce::String& relative, Entry& into)
{
    // Read whole and closed before the sub-folders are walked: one folder
    // is open at a time, however deep the tree.
    const auto names = readFolder (fd);

    for (const auto& name : names.folders)
        if (! stopped)
            addFolder (childPath (path, name), name, relative, into);

    for (const auto& file : names.files)
        if (! stopped)
            addFile (childPath (path, file.name), file.name, file.isLink, file.isRegular, relative, into);
}

void OvPresetListing::addFolder (const std::string& path, const std::string& name, const juce::String& relative,
                                 Entry& into)
{
    juce::String text;

    if (! toText (name, text))
    {
        into.entries.push_back ({ Entry::Kind::unusable, unusableNameText (name, true), -1, {} });
        return;
    }

    const int fd = openFolder (path);
    auto stamp = stampOf (path, true, fd);

    // Gone since the folder was read; and a folder reached again through a
    // link is not walked again.
    if (! stamp.isFolder || walkedFolders.count ({ stamp.device, stamp.inode }) != 0
        || ! hasRoomFor (true, relative, text))
    {
        closeFolder (fd);
        return;
    }

    walkedFolders.insert ({ stamp.device, stamp.inode });
    stamps.push_back (std::move (stamp));
    Entry folder { Entry::Kind::folder, text, -1, {} };
    walk (fd, path, childRelative (relative, text), folder);
    into.entries.push_back (std::move (folder));
}

void OvPresetListing::addFile (const std::string& path, const std::string& name, bool isLink, bool isRegular,
                               const juce::String& relative, Entry& into)
{
    // A link's target may come and go (a drive mounted or not, be it a
    // preset's or a folder's) without the link's folder changing: the next
    // update compares it.
    bool isFile = isRegular;
    bool isDeadLink = false;

    if (isLink)
    {
        stamps.push_back (stampOf (path, false));
        isFile = stamps.back().isFile;
        isDeadLink = ! stamps.back().exists;
    }

    juce::String text;

    if (! toText (name, text))
    {
        // Compared with case, as everywhere else: "Lead.ZIP" is no preset.
        if (latin1 (name).matchesWildcard (wildcard, false))
            into.entries.push_back ({ Entry::Kind::unusable, unusableNameText (name, false), -1, {} });

        return;
    }

    if (! text.matchesWildcard (wildcard, false))
        return;

    if (! isFile)
    {
        into.entries.push_back ({ Entry::Kind::unusable, unusableFileText (text, isDeadLink), -1, {} });
        return;
    }

    if (! hasRoomFor (false, relative, text))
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

juce::String OvPresetListing::unusableFileText (const juce::String& fileName, bool isDeadLink)
{
    return withoutExtension (fileName)
         + (isDeadLink ? " (cannot be loaded: the file it links to is missing)" : " (cannot be loaded: it is not a file)");
}
