// The layouts of the program's eight dialogs, positions and sizes in dialog units.
#include "resources/dialogs/DialogTable.h"

#include <QtGlobal>

namespace qb {
namespace {

constexpr int None = NoDialogControlId;

// About box. The notice line is short because its static is only 63 units wide.
constexpr DialogControlData kAbout[] = {
    {None, "icon", "128", 11, 13, 20, 20, ""},
    {None, "static", QT_TRANSLATE_NOOP("DialogTemplate", "Quillbee Version 2.0"), 40, 10, 119, 8,
     "noprefix"},
    {None, "static", QT_TRANSLATE_NOOP("DialogTemplate", "\xC2\xA9 2026 Quillbee"), 40, 25, 63, 8, ""},
    {1, "defbutton", QT_TRANSLATE_NOOP("DialogTemplate", "OK"), 201, 7, 50, 14, "tabstop"},
    {None, "static",
     QT_TRANSLATE_NOOP("DialogTemplate",
     "Quillbee was written by the Quillbee authors for children learning their times "
     "tables. Every picture in it was drawn, and every sound and song composed, just "
     "for this game."),
     7, 44, 244, 33, "wordbreak"},
    {None, "static",
     QT_TRANSLATE_NOOP("DialogTemplate",
     "A special thanks to all the kids, parents and teachers that have given feedback "
     "to help make this a better product! Thank you for your time. Quillbee is better "
     "than ever and we hope you continue to enjoy and benefit from the game."),
     7, 85, 244, 33, "wordbreak"},
};

// The main game window; it is resized to the screen when it opens.
constexpr DialogControlData kGame[] = {
    {4014, "edit", "", 24, 30, 40, 14, "digits border tabstop hidden"},
    {2, "button", "Button1", 210, 168, 17, 11, "tabstop hidden"},
    {1016, "button", "Button1", 30, 181, 50, 14, "tabstop hidden"},
};

// Reward won page; full screen at run time, the button is placed when it opens.
// The size and the button's starting place are our own choice.
constexpr DialogControlData kRewardWon[] = {
    {1, "defbutton", QT_TRANSLATE_NOOP("DialogTemplate", "Done"), 136, 180, 50, 14, "tabstop"},
};

// Program settings: the rewards on the left as they always were, and on the right the
// family's players and each one's practice plan, the parent's PIN, the fluency threshold
// and reading aloud.
constexpr DialogControlData kSettings[] = {
    {1, "defbutton", QT_TRANSLATE_NOOP("DialogTemplate", "Done"), 384, 290, 50, 14, "tabstop"},
    {None, "static",
     QT_TRANSLATE_NOOP("DialogTemplate",
     "Select which rewards you are willing to offer for round completion. A round "
     "consists of 25 flash cards and some review questions.  You may customize the "
     "reward descriptions below."),
     7, 9, 267, 34, "border"},
    {4007, "listbox", "", 9, 46, 131, 142,
     "ownerdrawfixed hasstrings notify sort nointegralheight vscroll border tabstop"},
    {4013, "frame", "", 146, 47, 128, 128, "black border"},
    {None, "static", QT_TRANSLATE_NOOP("DialogTemplate", "You win... (describe the reward)"), 143, 178,
     141, 8, ""},
    {4014, "edit", "", 153, 190, 114, 14, "border tabstop noautohscroll"},
    {4006, "checkbox", QT_TRANSLATE_NOOP("DialogTemplate", "Offer this reward ?"), 29, 194, 99, 10,
     "auto tabstop"},
    {None, "groupbox", QT_TRANSLATE_NOOP("DialogTemplate", "Sound and Music Settings "), 18, 217, 167,
     26, ""},
    {1002, "checkbox", QT_TRANSLATE_NOOP("DialogTemplate", "Play Sounds"), 30, 229, 73, 10,
     "auto tabstop"},
    {1001, "checkbox", QT_TRANSLATE_NOOP("DialogTemplate", "Play Music"), 107, 229, 50, 10,
     "auto tabstop"},
    {None, "groupbox", QT_TRANSLATE_NOOP("DialogTemplate", "Players"), 292, 7, 142, 187, ""},
    {4021, "listbox", "", 299, 18, 128, 50, "vscroll border tabstop"},
    {4022, "static", QT_TRANSLATE_NOOP("DialogTemplate", "Name:"), 299, 74, 24, 8, ""},
    {4023, "edit", "", 325, 72, 102, 14, "border tabstop"},
    {4024, "button", QT_TRANSLATE_NOOP("DialogTemplate", "Add"), 299, 90, 40, 14, "tabstop"},
    {4025, "button", QT_TRANSLATE_NOOP("DialogTemplate", "Rename"), 343, 90, 40, 14, "tabstop"},
    {4026, "button", QT_TRANSLATE_NOOP("DialogTemplate", "Remove..."), 387, 90, 40, 14,
     "tabstop"},
    {4034, "static", QT_TRANSLATE_NOOP("DialogTemplate", "Practice plan:"), 299, 110, 128, 8, ""},
    {4035, "combobox", "", 299, 120, 128, 14, "tabstop"},
    {4036, "static", "", 299, 136, 128, 24, "wordbreak"},
    {4027, "static", "", 299, 162, 128, 28, ""},
    {None, "groupbox", QT_TRANSLATE_NOOP("DialogTemplate", "Parent's PIN"), 292, 196, 142, 44,
     ""},
    {4028, "static", "", 299, 210, 128, 8, ""},
    {4029, "button", QT_TRANSLATE_NOOP("DialogTemplate", "Set PIN..."), 299, 221, 62, 14,
     "tabstop"},
    {4030, "button", QT_TRANSLATE_NOOP("DialogTemplate", "Remove PIN"), 365, 221, 62, 14,
     "tabstop"},
    {4031, "static", QT_TRANSLATE_NOOP("DialogTemplate", "Answer speed for fluent facts:"), 292,
     246, 142, 8, ""},
    {4032, "spinbox", "", 292, 256, 60, 14, "tabstop"},
    {4033, "checkbox", QT_TRANSLATE_NOOP("DialogTemplate", "Read questions aloud"), 292, 275,
     142, 10, "auto tabstop"},
};

// Start screen; full screen at run time and its buttons are placed when the intro
// ends, so the size and these starting places are our own choice.
constexpr DialogControlData kStart[] = {
    {1, "defbutton", QT_TRANSLATE_NOOP("DialogTemplate", "Play Game"), 60, 170, 80, 20,
     "tabstop hidden"},
    {1013, "button", QT_TRANSLATE_NOOP("DialogTemplate", "Settings"), 182, 170, 80, 20,
     "tabstop hidden"},
};

// Tip on a blackboard.
constexpr DialogControlData kTip[] = {
    {1, "defbutton", QT_TRANSLATE_NOOP("DialogTemplate", "OK"), 45, 153, 175, 17, "tabstop"},
};

// Progress report; full screen at run time, the buttons are placed when it opens.
// The size and these starting places are our own choice.
constexpr DialogControlData kProgress[] = {
    {1, "defbutton", QT_TRANSLATE_NOOP("DialogTemplate", "Done"), 250, 180, 60, 14, "tabstop"},
    {1000, "button", QT_TRANSLATE_NOOP("DialogTemplate", "Program Settings"), 10, 180, 80,
     14, "tabstop"},
    {1015, "button", QT_TRANSLATE_NOOP("DialogTemplate", "About..."), 100, 180, 60, 14,
     "tabstop"},
};

// Full-screen dialogs take their size from the screen; 322 x 202 (the main
// window's own template size) stands in until they are resized. Every text shown is marked
// with QT_TRANSLATE_NOOP and shown in the player's language (the game window's placeholder
// captions never show).
constexpr DialogData kDialogs[] = {
    {100, QT_TRANSLATE_NOOP("DialogTemplate", "About Quillbee"), "MS Sans Serif", 8, 258, 126,
     "popup caption sysmenu modalframe", kAbout},
    {102, "", "MS Sans Serif", 8, 322, 202, "popup visible border appwindow", kGame},
    {130, "", "MS Sans Serif", 8, 322, 202, "popup", kRewardWon},
    {131, QT_TRANSLATE_NOOP("DialogTemplate", "Program Settings"), "Courier New", 8, 441, 309,
     "popup caption sysmenu modalframe systemmodal", kSettings},
    {132, "", "MS Sans Serif", 8, 322, 202, "popup", kStart},
    {139, "", "MS Sans Serif", 8, 267, 177, "popup modalframe", kTip},
    {711, "", "MS Sans Serif", 8, 322, 202, "popup", kProgress},
    {1056, "", "MS Sans Serif", 8, 322, 202, "popup", {}},
};

}  // namespace

std::span<const DialogData> DialogTable() { return kDialogs; }

}  // namespace qb
