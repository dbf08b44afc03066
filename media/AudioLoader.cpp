// Finding and loading the sound layer's module on a thread of its own.
#include "media/AudioLoader.h"

#include <dlfcn.h>

#include <filesystem>
#include <string>
#include <system_error>

namespace qb {
namespace {

// The folders the module may lie in: the executable's own (the build tree), then the
// game's folder in the library folder of the prefix the executable was installed under.
std::vector<std::filesystem::path> ModuleFolders() {
  std::error_code ec;
  const std::filesystem::path exe = std::filesystem::read_symlink("/proc/self/exe", ec);
  if (ec) return {};
  const std::filesystem::path bin = exe.parent_path();
  return {bin, bin.parent_path() / QB_INSTALL_LIBDIR / "quillbee"};
}

const AudioModule* LoadModule() {
  for (const std::filesystem::path& folder : ModuleFolders()) {
    const std::string file = (folder / AudioModuleFile).string();
    std::error_code ec;
    if (!std::filesystem::is_regular_file(file, ec)) continue;
    // Never unloaded: players made from it live until the program ends.
    void* handle = dlopen(file.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (!handle) continue;
    using Entry = const AudioModule* (*)();
    const auto entry = reinterpret_cast<Entry>(dlsym(handle, AudioModuleEntry));
    const AudioModule* module = entry ? entry() : nullptr;
    if (module && module->version == AudioModuleVersion) return module;
  }
  return nullptr;
}

}  // namespace

AudioLoader::~AudioLoader() {
  if (thread_.joinable()) thread_.join();
}

void AudioLoader::Start(std::function<void()> then) {
  std::unique_lock<std::mutex> lock(mutex_);
  if (done_) {
    lock.unlock();
    if (then) then();
    return;
  }
  if (then) then_.push_back(std::move(then));
  if (started_) return;
  started_ = true;
  thread_ = std::thread([this] { Load(); });
}

const AudioModule* AudioLoader::Get() {
  Start();
  {
    // Also what the callbacks of Start see, on the thread the load runs them on.
    std::lock_guard<std::mutex> lock(mutex_);
    if (done_) return module_;
  }
  if (thread_.joinable()) thread_.join();
  return module_;
}

std::unique_ptr<SoundOutput> AudioLoader::MakeSoundOutput(MediaSource waves) {
  const AudioModule* module = Get();
  return module ? module->makeSoundOutput(device_, std::move(waves)) : nullptr;
}

std::unique_ptr<Sequencer> AudioLoader::MakeSequencer(const std::string& soundFontPath) {
  const AudioModule* module = Get();
  return module ? module->makeSequencer(device_, soundFontPath) : nullptr;
}

void AudioLoader::Load() {
  const AudioModule* module = LoadModule();
  // The device is opened, and the first sounds played, on one of the sound layer's own
  // threads, so what it keeps for them goes with that thread.
  auto finish = [this, module] {
    std::shared_ptr<AudioDevice> device = module ? module->openDevice() : nullptr;
    std::vector<std::function<void()>> then;
    {
      std::lock_guard<std::mutex> lock(mutex_);
      module_ = module;
      device_ = std::move(device);
      done_ = true;
      then.swap(then_);
    }
    for (auto& call : then) call();
  };
  using Finish = decltype(finish);
  if (module) {
    module->runOnOwnThread([](void* f) { (*static_cast<Finish*>(f))(); }, &finish);
  } else {
    finish();
  }
}

}  // namespace qb
