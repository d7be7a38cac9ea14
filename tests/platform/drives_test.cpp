/*
 * Tests the platform's drive and folder helpers. It covers picking the drive a path lies on, a
 * fake table that reports what it was given, and the system table. That table is built from a
 * mounts file, an fstab and media folders, each pointed at files written into a temporary folder
 * so results do not depend on the machine. It also tests resolving the place a write lands through
 * links, and listing subfolders and matching files. Tests that mount a tmpfs need root, and skip
 * or stop early without it.
 */
#include "platform/drives.h"
#include "support/fake_drive_table.h"

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include <sys/mount.h>
#include <unistd.h>

namespace vh::platform {
namespace {

namespace fs = std::filesystem;

// A unique folder under the system temp folder, removed with everything in it when the object is
// destroyed. Its / operator returns strings so paths pass straight to the string-taking helpers
// under test.
class TempDir {
 public:
  TempDir() {
    std::string tmpl = (fs::temp_directory_path() / "drives-XXXXXX").string();
    // mkdtemp rewrites the XXXXXX in place, so it needs the writable buffer of tmpl; a null return
    // means no folder was made.
    if (::mkdtemp(tmpl.data()) == nullptr) throw std::runtime_error("mkdtemp");
    // canonical resolves any links in the temp path, so expected mount points built from str()
    // match the resolved paths the tables report.
    path_ = fs::canonical(tmpl);
  }
  ~TempDir() { fs::remove_all(path_); }
  std::string operator/(const std::string& name) const { return (path_ / name).string(); }
  std::string str() const { return path_.string(); }

 private:
  fs::path path_;
};

// The temporary stream is closed at the end of the statement, leaving a one-byte file.
void touch(const std::string& p) { std::ofstream(p) << "x"; }

// A path belongs to the longest mount point that is a prefix of it by whole components, not by
// characters.
TEST(DriveOfPath, LongestMountPointByWholeComponents) {
  FakeDriveTable table;
  // Each mount point doubles as the drive's name, so the expected drive is the entry as added,
  // trailing slash included for /media/cd/.
  for (const char* mp : {"/", "/mnt/a", "/mnt/ab", "/mnt/a/b", "/media/cd/"}) table.add(mp, mp);
  const struct {
    const char* path;
    const char* drive;
  } cases[] = {
      {"/home/user/q4", "/"},         {"/", "/"},
      {"/mnt/a", "/mnt/a"},           {"/mnt/a/", "/mnt/a"},
      {"/mnt/a/x", "/mnt/a"},         {"/mnt/ab/x", "/mnt/ab"},
      {"/mnt/abc", "/"},              {"/mnt/a/b/c", "/mnt/a/b"},
      {"/mnt/a/bc", "/mnt/a"},        {"/media/cd", "/media/cd/"},
      {"/media/cd/x", "/media/cd/"},  {"relative/path", ""},
      {"", ""},
  };
  // For example, /mnt/a/bc goes to /mnt/a because /mnt/a/b matches only when a slash or the end
  // follows it. /mnt/abc falls back to /, and relative or empty paths get no drive.
  for (const auto& c : cases) EXPECT_EQ(drive_of_path(table, c.path), c.drive) << c.path;

  // Without a root entry, a path under no listed mount point gets an empty drive.
  FakeDriveTable no_root;
  no_root.add("/mnt/a", "a");
  EXPECT_EQ(drive_of_path(no_root, "/home"), "");
}

// A drive added without readiness or space is ready. A space query on a folder inside a drive
// returns that drive's space, and removal makes the drive vanish from every query.
TEST(FakeDriveTable, ReportsWhatWasSet) {
  FakeDriveTable table;
  table.add("/", "/ [sda1]");
  table.add("/media/cd", "/media/cd [sr0]", false, 0);
  EXPECT_TRUE(table.is_ready("/"));
  EXPECT_FALSE(table.is_ready("/media/cd"));
  table.set_ready("/media/cd", true);
  table.set_available_space("/", 0);
  EXPECT_TRUE(table.is_ready("/media/cd"));
  EXPECT_EQ(table.available_space("/"), 0u);
  // /home/u lies on /, whose space was just set to zero.
  EXPECT_EQ(table.available_space("/home/u"), 0u) << "a folder has its drive's space";
  table.set_available_space("/media/cd", 7);
  EXPECT_EQ(table.available_space("/media/cd/sub"), 7u);
  EXPECT_FALSE(table.is_ready("/nowhere"));
  table.remove("/media/cd");
  EXPECT_FALSE(table.is_ready("/media/cd"));
  EXPECT_EQ(table.drives().size(), 1u);
  EXPECT_EQ(table.available_space("/media/cd/sub"), 0u);
}

// Pseudo file systems and anything under /proc, /sys and /dev are dropped. So are a bind-mounted
// file (hosts), a mount point that does not exist (gone) and a line with too few fields, while
// tmpfs and ramfs under the temp folder are kept.
TEST(SystemDriveTable, KeepsFileSystemsForFilesRootFirst) {
  TempDir dir;
  for (const char* name : {"usb stick", "b", "a", "ram", "\xD0\xB4\xD0\xB8\xD1\x81\xD0\xBA"}) fs::create_directory(dir / name);
  touch(dir / "hosts");
  const std::string d = dir.str();
  // \040 is the mounts file's octal escape for a space; the table decodes it into the folder name
  // usb stick.
  std::ofstream(dir / "mounts")
      << "proc /proc proc rw,nosuid 0 0\n"
      << "sysfs /sys sysfs ro 0 0\n"
      << "tmpfs /sys/fs/cgroup tmpfs ro 0 0\n"  // in the kernel's tree
      << "cgroup2 /sys/fs/cgroup/unified cgroup2 rw 0 0\n"
      << "devtmpfs /dev devtmpfs rw 0 0\n"
      << "tmpfs " << d << "/a tmpfs rw 0 0\n"
      << "ramfs " << d << "/ram ramfs rw 0 0\n"
      << "/dev/sdb1 " << d << "/usb\\040stick vfat rw 0 0\n"
      << "/dev/sdc1 " << d << "/b ext4 rw 0 0\n"
      << "/dev/sdc2 " << d << "/b ext4 rw 0 0\n"  // mounted over the first
      << "/dev/sdd1 " << d << "/\xD0\xB4\xD0\xB8\xD1\x81\xD0\xBA ext4 rw 0 0\n"
      << "/dev/sda1 " << d << "/hosts ext4 rw 0 0\n"  // a bind-mounted file
      << "/dev/sda1 " << d << "/gone ext4 rw 0 0\n"
      << "overlay / overlay rw 0 0\n"
      << "garbage\n";
  // The triple names the mounts file, no fstab and no media folders.
  const SystemDriveTable table({dir / "mounts", "", {}});
  std::vector<std::string> mount_points;
  for (const Drive& drive : table.drives()) mount_points.push_back(drive.mount_point);
  // /b appears once although two devices are mounted there.
  EXPECT_EQ(mount_points, (std::vector<std::string>{"/", d + "/a", d + "/b", d + "/ram", d + "/usb stick",
                                                    d + "/\xD0\xB4\xD0\xB8\xD1\x81\xD0\xBA"}));
  const std::vector<Drive> drives = table.drives();
  ASSERT_EQ(drives.size(), 6u);
  // The bracket holds the source without its /dev/ prefix. For /b the later mount, sdc2, is named,
  // because it hides the first.
  EXPECT_EQ(drives[0].name, "/ [overlay]");
  EXPECT_EQ(drives[1].name, d + "/a [tmpfs]");
  EXPECT_EQ(drives[2].name, d + "/b [sdc2]");
  EXPECT_EQ(drives[5].name, d + "/\xD0\xB4\xD0\xB8\xD1\x81\xD0\xBA [sdd1]") << "names are the file system's bytes";

  // The file is reread on each call to drives(); root is still listed although the file no longer
  // names it.
  std::ofstream(dir / "mounts", std::ios::trunc) << "proc /proc proc rw 0 0\n";
  const std::vector<Drive> only_root = table.drives();
  ASSERT_EQ(only_root.size(), 1u);
  EXPECT_EQ(only_root[0].mount_point, "/");
}

// Ready: still in the mount table and readable. An unmounted stick leaves its folder behind.
TEST(SystemDriveTable, ReadinessAndSpace) {
  TempDir dir;
  fs::create_directory(dir / "stick");
  fs::create_directory(dir / "stick/sub");
  // The second entry names a folder that was never created.
  std::ofstream(dir / "mounts") << "/dev/sdb1 " << dir / "stick" << " vfat rw 0 0\n"
                                << "/dev/sdc1 " << dir / "missing" << " vfat rw 0 0\n";
  const SystemDriveTable table({dir / "mounts", "", {}});
  EXPECT_TRUE(table.is_ready(dir / "stick"));
  EXPECT_FALSE(table.is_ready(dir / "missing"));
  // The temp folder exists and is readable, but it is no mount point of the table, so it is not
  // ready.
  EXPECT_FALSE(table.is_ready(dir.str())) << "not a mount point";
  std::ofstream(dir / "mounts", std::ios::trunc) << "overlay / overlay rw 0 0\n";
  // Once the entry is gone the folder stays behind but is no longer ready, without the table being
  // rebuilt.
  EXPECT_FALSE(table.is_ready(dir / "stick"));
  EXPECT_TRUE(table.is_ready("/"));
  // Free space is the folder's own file system's, whether or not it is a listed drive.
  EXPECT_GT(table.available_space(dir / "stick/sub"), 0u);
  // A folder that does not exist has no space.
  EXPECT_EQ(table.available_space(dir / "missing"), 0u);

  // Built with no arguments, the table reads the running system, which must list root first.
  const SystemDriveTable system;
  EXPECT_FALSE(system.drives().empty());
  EXPECT_EQ(system.drives().front().mount_point, "/");
}

// A mount point of the table of file systems and a medium's folder in a media folder (in a
// folder named after a user, that user's media) are drives, not ready while nothing is mounted
// on them; mounted, they are ready. Ordinary folders, links and the users' folders are not.
TEST(SystemDriveTable, PlacesWithNothingMountedAreDrivesThatAreNotReady) {
  if (::geteuid() != 0) GTEST_SKIP() << "needs root to mount";
  TempDir dir;
  const std::string d = dir.str();
  // The folders are games and swap named in the fstab, and sticks in the media folders, one in a
  // folder named after the user root. There is also an ordinary folder (wine/drive_c) and a folder
  // that gets a real tmpfs mounted on it.
  for (const char* folder : {"games", "swap", "media/stick", "media/root/STICK", "run/media/root/CARD",
                             "wine/drive_c", "mounted"})
    fs::create_directories(dir / folder);
  // A link inside a media folder, which must not become a drive of its own.
  fs::create_directory_symlink("stick", dir / "media/cdrom");
  // Unmounted before the folder is removed, however the test ends.
  struct Unmount {
    std::vector<std::string> points;
    // Detaches both mounts, return values unchecked, even when an ASSERT leaves early. Being
    // declared after dir, this runs before the TempDir destructor removes the folders.
    ~Unmount() {
      for (const std::string& p : points) ::umount2(p.c_str(), MNT_DETACH);
    }
  } unmount{{dir / "mounted", dir / "games"}};
  ASSERT_EQ(::mount("varnhold-test", (dir / "mounted").c_str(), "tmpfs", 0, "size=1m"), 0);
  // The comment line and the swap, proc and missing-folder entries are skipped. The trailing slash
  // on games is dropped from the drive's name.
  std::ofstream(dir / "fstab") << "# <file system> <mount point> <type> <options> <dump> <pass>\n"
                               << "UUID=1234-ABCD " << d << "/games/ vfat noauto,user 0 0\n"
                               << "/dev/sdb2 " << d << "/swap swap sw 0 0\n"
                               << "proc " << d << "/wine proc defaults 0 0\n"
                               << "tmpfs " << d << "/mounted tmpfs defaults 0 0\n"
                               << "/dev/sdc1 " << d << "/missing ext4 defaults 0 0\n";
  // The real mount table together with the written fstab and both media folders.
  const SystemDriveTable table({"/proc/self/mounts", dir / "fstab", {dir / "media", dir / "run/media"}});
  std::vector<std::string> places;
  // Only places under the temp folder are kept, so the machine's own drives do not change the
  // expected list.
  for (const Drive& drive : table.drives())
    if (drive.mount_point.starts_with(d + "/")) places.push_back(drive.mount_point + (drive.mounted ? "" : " (not mounted)"));
  EXPECT_EQ(places, (std::vector<std::string>{d + "/games (not mounted)", d + "/media/root/STICK (not mounted)",
                                              d + "/media/stick (not mounted)", d + "/mounted",
                                              d + "/run/media/root/CARD (not mounted)"}));
  for (const char* place : {"games", "media/stick", "media/root/STICK", "run/media/root/CARD"}) {
    SCOPED_TRACE(place);
    EXPECT_FALSE(table.is_ready(dir / place));
    // Each unmounted place is still the drive for paths beneath it.
    EXPECT_EQ(drive_of_path(table, dir / place + "/sub"), dir / place);
  }
  // wine/drive_c falls on whatever drive holds the temp folder itself.
  EXPECT_EQ(drive_of_path(table, dir / "wine/drive_c"), drive_of_path(table, d)) << "an ordinary folder";
  EXPECT_TRUE(table.is_ready(dir / "mounted"));

  // Mounting after the table was built makes the place ready at once, and detaching makes it not
  // ready again.
  ASSERT_EQ(::mount("varnhold-test", (dir / "games").c_str(), "tmpfs", 0, "size=1m"), 0);
  EXPECT_TRUE(table.is_ready(dir / "games")) << "mounted now";
  EXPECT_EQ(::umount2((dir / "games").c_str(), MNT_DETACH), 0);
  EXPECT_FALSE(table.is_ready(dir / "games"));
}

// The place a write lands on: links followed as the system follows them, the last one too when
// it names nothing yet, and ".." going up from where they have led.
TEST(RealPlace, FollowsLinksAsTheSystemDoes) {
  TempDir dir;
  const std::string d = dir.str();
  fs::create_directories(dir / "a/b");
  fs::create_directories(dir / "far/x/y");
  // The links are relative, absolute through another link, relative to the link's own folder,
  // dangling, and a self-loop.
  fs::create_directory_symlink("a", dir / "to_a");                 // relative
  fs::create_directory_symlink(dir / "to_a", dir / "chain");       // absolute, to a link
  fs::create_directory_symlink("../far/x/y", dir / "a/deep");      // relative to its own folder
  fs::create_symlink("b/new.cfg", dir / "a/dangling.cfg");         // names nothing yet
  fs::create_symlink("../../to_a/dangling.cfg", dir / "a/b/again.cfg");
  fs::create_symlink("loop", dir / "loop");
  touch(dir / "a/file");
  // For example, /a/deep/../../x.cfg first follows deep to far/x/y, then goes up twice to far,
  // giving /far/x.cfg instead of a lexical result. again.cfg leads through to_a to dangling.cfg
  // and on to b/new.cfg even though that file is missing. The loop and missing paths come back
  // unchanged.
  const struct {
    std::string path, place;
  } cases[] = {
      {d + "/a/b/x.cfg", d + "/a/b/x.cfg"},
      {d + "/a/b/", d + "/a/b"},
      {d + "/a/./b//x", d + "/a/b/x"},
      {d + "/to_a/b", d + "/a/b"},
      {d + "/chain/b/x.cfg", d + "/a/b/x.cfg"},
      {d + "/a/deep/../../x.cfg", d + "/far/x.cfg"},
      {d + "/chain/deep/..", d + "/far/x"},
      {d + "/a/b/../../chain/file", d + "/a/file"},
      {d + "/a/dangling.cfg", d + "/a/b/new.cfg"},
      {d + "/chain/b/again.cfg", d + "/a/b/new.cfg"},
      {d + "/loop", d + "/loop"},
      {d + "/missing/x.cfg", d + "/missing/x.cfg"},
      {"/", "/"},
      {"", ""},
  };
  for (const auto& c : cases) EXPECT_EQ(real_place(c.path), c.place) << c.path;
}

// A place of the table of file systems named through a link is named as the mount table names
// it once something is mounted there, so that it is one drive, not ready until then.
TEST(SystemDriveTable, PlacesAreNamedAsTheMountTableNamesThem) {
  TempDir dir;
  const std::string d = dir.str();
  fs::create_directories(dir / "games");
  // here points at the temp folder itself, so here/games and games are one folder.
  fs::create_directory_symlink(".", dir / "here");
  std::ofstream(dir / "fstab") << "LABEL=GAMES " << d << "/here/games vfat noauto,user 0 0\n";
  const SystemDriveTable table({"/proc/self/mounts", dir / "fstab", {}});
  const auto places = [&] {
    std::vector<std::string> found;
    for (const Drive& drive : table.drives())
      if (drive.mount_point.starts_with(d + "/")) found.push_back(drive.mount_point + (drive.mounted ? "" : " (not mounted)"));
    return found;
  };
  // The fstab place is listed under its resolved name, not the linked one.
  EXPECT_EQ(places(), std::vector<std::string>{d + "/games (not mounted)"});
  // drive_of_place resolves the path before looking up its drive.
  EXPECT_EQ(drive_of_place(table, d + "/here/games/x.cfg"), d + "/games");
  // The rest needs a real mount, so without root the test ends here as passed.
  if (::geteuid() != 0) return;  // mounting needs root
  ASSERT_EQ(::mount("varnhold-test", (dir / "games").c_str(), "tmpfs", 0, "size=1m"), 0);
  // Once mounted, the mount table's entry and the fstab place merge into one drive.
  EXPECT_EQ(places(), std::vector<std::string>{d + "/games"});
  EXPECT_TRUE(table.is_ready(drive_of_place(table, d + "/here/games")));
  EXPECT_EQ(::umount2((dir / "games").c_str(), MNT_DETACH), 0);
}

// Dot folders are listed too, after the others.
TEST(FolderListing, SubfoldersSortedIgnoringCaseDotFoldersLast) {
  TempDir dir;
  // Names are compared ignoring case, so A precedes a2. Links to folders count as folders, while
  // files and links to files are left out.
  for (const char* name : {"b", "A", "a2", "c.d", ".hidden", ".Config", "..x"}) fs::create_directory(dir / name);
  touch(dir / "file");
  touch(dir / ".profile");
  fs::create_directory_symlink("b", dir / "Link");
  fs::create_directory_symlink("b", dir / ".link");
  fs::create_symlink("file", dir / "filelink");
  EXPECT_EQ(list_subfolders(dir.str()),
            (std::vector<std::string>{"A", "a2", "b", "c.d", "Link", "..x", ".Config", ".hidden", ".link"}));
  // A missing path or a file yields an empty list.
  EXPECT_TRUE(list_subfolders(dir / "missing").empty());
  EXPECT_TRUE(list_subfolders(dir / "file").empty());
}

TEST(FolderListing, FilesMatchingPatternIgnoringCase) {
  TempDir dir;
  // Links to files are listed, while folders matching the pattern are not. Dot files come after
  // the others, and .cfg matches because * may match nothing.
  for (const char* name : {"x.cfg", "Autoexec.CFG", "b.cfg.bak", "cfg", ".cfg", ".autoexec.cfg", ".z.txt", "z.txt"})
    touch(dir / name);
  fs::create_directory(dir / "folder.cfg");
  fs::create_directory(dir / ".folder.cfg");
  fs::create_symlink("x.cfg", dir / "link.cfg");
  EXPECT_EQ(list_files(dir.str(), "*.cfg"),
            (std::vector<std::string>{"Autoexec.CFG", "link.cfg", "x.cfg", ".autoexec.cfg", ".cfg"}));
  EXPECT_TRUE(list_files(dir / "missing", "*.cfg").empty());
}

TEST(FolderListing, PatternMatching) {
  const struct {
    const char* name;
    const char* pattern;
    bool match;
  } cases[] = {
      {"a.cfg", "*.cfg", true},    {"A.CFG", "*.cfg", true},  {"a.cfg.bak", "*.cfg", false},
      {".cfg", "*.cfg", true},     {"cfg", "*.cfg", false},   {"abc", "a?c", true},
      {"ac", "a?c", false},        {"", "*", true},           {"x", "", false},
      {"aXbXc", "a*b*c", true},    {"abcbc", "*bc", true},    {"abcb", "*bc", false},
      {"mycycle.scriptcfg", "*.scriptcfg", true},
  };
  for (const auto& c : cases)
    EXPECT_EQ(matches_pattern(c.name, c.pattern), c.match) << c.name << " ~ " << c.pattern;
}

TEST(FolderListing, FolderExistsAndWorkingFolder) {
  TempDir dir;
  touch(dir / "f");
  EXPECT_TRUE(folder_exists(dir.str()));
  EXPECT_FALSE(folder_exists(dir / "f"));
  EXPECT_FALSE(folder_exists(dir / "missing"));
  // An empty path is no folder; files and missing paths are not either.
  EXPECT_FALSE(folder_exists(""));
  // The working folder is the process's own, as std::filesystem reports it.
  EXPECT_EQ(current_folder(), fs::current_path().string());
}

}  // namespace
}  // namespace vh::platform
