// Renders a phrase of the companion in every language of the table, in the voice it is spoken with, to WAV files, to measure each voice's level.
//   voice_render OUTPUT_FOLDER        writes <code>.wav (and en.wav) and prints the voice taken
// Then for example: for f in OUTPUT_FOLDER/*.wav; do sox "$f" -n stat; done
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QLocale>
#include <QTranslator>
#include <espeak-ng/speak_lib.h>

#include <cstdio>
#include <string>
#include <vector>

#include "companion/CompanionScenes.h"
#include "companion/service/Voice.h"
#include "core/Languages.h"

namespace {

// Each language takes one pass of main: its translation is installed, the greeting fetched, a
// voice chosen, and the text synthesized into a vector that becomes one mono 16-bit WAV. espeak-ng
// delivers the sound in pieces to Collect, which finds that vector through the user_data pointer
// handed to espeak_Synth, so the callback has to be registered before the first synthesis. A
// language without voice, sound or a written file only raises the failure count; the rest still
// run, and the exit code turns 1.
int Collect(short* samples, int count, espeak_EVENT* events) {
  auto* sink = static_cast<std::vector<int16_t>*>(events ? events->user_data : nullptr);
  if (sink && samples && count > 0) sink->insert(sink->end(), samples, samples + count);
  return 0;
}

// Shifting lowest byte first keeps the order independent of the machine: 0x0102 in 2 bytes is
// appended as 02, 01.
void PutLe(QByteArray& out, uint32_t value, int bytes) {
  for (int i = 0; i < bytes; ++i) out.append(static_cast<char>((value >> (8 * i)) & 0xff));
}

bool WriteWav(const QString& path, const std::vector<int16_t>& samples, int rate) {
  QByteArray wav("RIFF");
  const uint32_t data = static_cast<uint32_t>(samples.size() * 2);
  // The RIFF size leaves out its own 8 leading bytes: 44 bytes of header less 8 is 36, plus the
  // samples.
  PutLe(wav, 36 + data, 4);
  wav += "WAVEfmt ";
  // Format chunk of 16 bytes: PCM (1), one channel (1), the sample rate, then bytes a second,
  // bytes a frame (2) and bits a sample (16).
  PutLe(wav, 16, 4), PutLe(wav, 1, 2), PutLe(wav, 1, 2), PutLe(wav, rate, 4);
  PutLe(wav, rate * 2, 4), PutLe(wav, 2, 2), PutLe(wav, 16, 2);
  wav += "data";
  PutLe(wav, data, 4);
  wav.append(reinterpret_cast<const char*>(samples.data()), static_cast<qsizetype>(data));
  QFile file(path);
  return file.open(QIODevice::WriteOnly) && file.write(wav) == wav.size();
}

}  // namespace

int main(int argc, char** argv) {
  QCoreApplication app(argc, argv);
  if (argc != 2) {
    std::fprintf(stderr, "usage: voice_render OUTPUT_FOLDER\n");
    return 2;
  }
  const QString folder = QString::fromLocal8Bit(argv[1]);
  QDir().mkpath(folder);
  // In synchronous mode espeak_Synth returns only when the callbacks are done, so the vector is
  // complete right after it. The result is the sample rate the WAV headers need, or negative on
  // failure.
  const int rate = espeak_Initialize(AUDIO_OUTPUT_SYNCHRONOUS, 0, nullptr, 0);
  if (rate <= 0) {
    std::fprintf(stderr, "voice_render: espeak-ng has no data\n");
    return 1;
  }
  espeak_SetSynthCallback(Collect);
  // Probing a voice also switches to it, which is why the chosen one is set again before speaking.
  const auto installed = [](const char* voice) { return espeak_SetVoiceByName(voice) == EE_OK; };
  std::vector<std::pair<std::string, int>> languages = {{"en", qb::CompanionLanguage}};
  for (const qb::Language& l : qb::Languages) languages.emplace_back(std::string(l.code), l.languageId);
  int failures = 0;
  for (const auto& [code, id] : languages) {
    QTranslator translator;
    // A translation that fails to load isn't counted as a failure: the untranslated text is spoken
    // instead.
    if (code != "en" && translator.load(QStringLiteral(":/i18n/quillbee_%1.qm").arg(QString::fromStdString(code))))
      QCoreApplication::installTranslator(&translator);
    // The first 12 is the count that selects a translation's plural form; the arg calls fill the
    // numbered places in the text.
    const std::string text = QCoreApplication::translate("Companion", qb::GreetingFormat, nullptr, 12)
                                 .arg(12)
                                 .arg(9)
                                 .toStdString();
    QCoreApplication::removeTranslator(&translator);
    const char* voice = qb::service::SpokenVoiceFor(id, installed);
    if (!voice || espeak_SetVoiceByName(voice) != EE_OK) {
      std::fprintf(stderr, "voice_render: %s: no voice\n", code.c_str());
      ++failures;
      continue;
    }
    std::vector<int16_t> samples;
    // The size includes the terminating zero, and an end position of 0 means no limit.
    espeak_Synth(text.c_str(), text.size() + 1, 0, POS_CHARACTER, 0, espeakCHARS_UTF8, nullptr, &samples);
    const QString path = folder + QStringLiteral("/%1.wav").arg(QString::fromStdString(code));
    if (samples.empty() || !WriteWav(path, samples, rate)) ++failures;
    std::printf("%-6s %-6s %6.2f s  %s\n", code.c_str(), voice, samples.size() / double(rate), text.c_str());
  }
  espeak_Terminate();
  return failures == 0 ? 0 : 1;
}
