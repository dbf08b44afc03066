// quillbee-gen-sounds OUTDIR: synthesises every sound effect of the game into OUTDIR/<id>.wav.
#include <cstdio>
#include <string>

#include "Recipes.h"

// Makes the recipes one by one: seed, synthesise, finish, write. Seeding afresh for each keeps a
// sound's noise independent of the recipes before it. A failed write is reported and counted, the
// rest still run, and the exit code becomes 1.
int main(int argc, char** argv) {
  using namespace qb::synth;
  if (argc != 2) {
    std::fprintf(stderr, "usage: quillbee-gen-sounds OUTDIR\n");
    return 2;
  }
  const std::string dir = argv[1];
  int failures = 0;
  for (const Recipe& r : Recipes()) {
    SeedNoise(r.seed);
    std::vector<Track> store(static_cast<size_t>(r.channels), Track(r.rate));
    std::vector<Track*> tracks;
    for (Track& t : store) tracks.push_back(&t);
    r.make(tracks);
    Finish(tracks);
    std::vector<const Track*> out(tracks.begin(), tracks.end());
    const std::string path = dir + "/" + std::to_string(r.id) + ".wav";
    if (!WriteWave(path, out, r.encoding)) {
      std::fprintf(stderr, "cannot write %s\n", path.c_str());
      ++failures;
    }
  }
  return failures ? 1 : 0;
}
