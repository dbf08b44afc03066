// quillbee-gen-music OUTDIR [SONGDIR]: arranges every note list into OUTDIR/<id>.mid.
#include <cstdio>
#include <fstream>
#include <string>

#include "Arranger.h"
#include "Song.h"

#ifndef QB_SONGS_DIR
// Used when the build sets no folder; it is relative to the working directory.
#define QB_SONGS_DIR "songs"
#endif

int main(int argc, char** argv) {
  using namespace qb::music;
  if (argc < 2 || argc > 3) {
    std::fprintf(stderr, "usage: quillbee-gen-music OUTDIR [SONGDIR]\n");
    return 2;
  }
  const std::string out = argv[1];
  const std::string songs = argc == 3 ? argv[2] : QB_SONGS_DIR;
  int failures = 0;
  // The songs are 650..662 for the rotation; 663 is the celebration tune.
  for (int id = 650; id <= 663; ++id) {
    const std::string src = songs + "/" + std::to_string(id) + ".txt";
    // New objects for each id, since LoadSong appends to the melody, chords and leads.
    Song song;
    Arrangement a;
    std::string error;
    // Arrange runs only when loading worked, and either one leaves its reason in `error`. A failed
    // song is counted and the rest still go on.
    if (!LoadSong(src, song, error) || !Arrange(song, a, error)) {
      std::fprintf(stderr, "%s: %s\n", src.c_str(), error.c_str());
      ++failures;
      continue;
    }
    const std::string path = out + "/" + std::to_string(id) + ".mid";
    // Binary mode keeps newline translation from changing the MIDI bytes.
    std::ofstream f(path, std::ios::binary | std::ios::trunc);
    f.write(reinterpret_cast<const char*>(a.file.data()), static_cast<std::streamsize>(a.file.size()));
    // Also catches a file that could not be opened.
    if (!f) {
      std::fprintf(stderr, "cannot write %s\n", path.c_str());
      ++failures;
      continue;
    }
    std::printf("%d  %-32s %2d passes  %6.1f s\n", id, song.title.c_str(), a.passes, a.seconds);
  }
  return failures ? 1 : 0;
}
