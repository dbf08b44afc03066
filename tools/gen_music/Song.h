// A song as written in its note-list file: the tune, its chords and how it is arranged.
#pragma once
#include <string>
#include <vector>

namespace qb::music {

struct Note {
  int pitch;      // MIDI note number, -1 for a rest
  double beats;   // in quarter notes
};

struct Chord {
  int root;                  // pitch class 0..11, -1 for no chord
  std::vector<int> tones;    // semitones above the root
  double beats;
};

struct Voice {
  int program;   // General MIDI program, 0-based
  int octave;    // octaves added to the written tune
};

struct Song {
  std::string title;
  std::string source;
  int tempo = 120;           // quarter notes per minute
  int meterTop = 4, meterBottom = 4;
  int key = 0;               // semitones added to everything written
  std::vector<Voice> leads;  // melody voice of each pass, used in turn
  int harmonyProgram = 11;
  std::string harmonyMode = "chords";  // chords | canon | double | none
  double canonBeats = 0;
  int accompProgram = 0;
  std::string accompPattern = "arp";   // arp | oompah | waltz | jig | block
  int bassProgram = 32;
  int introBars = 2;
  bool ending = true;
  bool bridge = true;
  int lift = 0;              // semitones up for the last pass
  std::string fill = "toms"; // toms | roll
  int passes = 0;            // 0: as many as bring the song to about a minute
  bool celebration = false;  // a short tune that loops: 10 to 20 s
  std::vector<Note> melody;
  std::vector<Chord> chords;

  double BeatsPerBar() const { return meterTop * 4.0 / meterBottom; }
  double TuneBeats() const;
};

// Reads a note-list file. On failure returns false and says why in `error`.
bool LoadSong(const std::string& path, Song& song, std::string& error);

}  // namespace qb::music
