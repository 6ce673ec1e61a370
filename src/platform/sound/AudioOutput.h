#pragma once
#include <cstdint>
#include <vector>

struct Mix_Chunk;

namespace platform {

// The sound output: the mixer device and its playback channels. Having no
// device (a machine without sound, a headless run) is a normal state: every
// playback then simply gets no channel.
class AudioOutput {
public:
    static constexpr int CHANNELS = 32;
    static constexpr int FREQUENCY = 22050;

    // Opens the device once; false when there is none (logged once). After
    // openAhead it waits for that opening instead, which is done by then.
    static bool open();
    // Starts opening the device on a thread of its own, so the frame that
    // loads the first sound does not wait for the sound server (tens of ms,
    // over 100 ms when there is none to be found). Call once the window is
    // up: the audio set-up then runs beside frames, never beside the video's.
    static void openAhead();
    // Closes the device; every playback ends.
    static void close();
    static bool isOpen();

    // The application-wide level, 0 to 1, applied on top of every playback.
    static void setMasterVolume(double volume);
    static double masterVolume();
    // Ends every playback at once.
    static void stopAll();

    // Playback slots, for Sound and SoundChannel.
    struct Slot {
        std::uint64_t serial = 0; // which playback the slot holds now
        double volume = 1, pan = 0;
        double startMs = 0, lengthMs = 0;
        int plays = 1;
        std::uint64_t startTicks = 0;
        double stoppedAtMs = -1;          // position when stopped early; −1 while playing
        Mix_Chunk* offsetChunk = nullptr; // a view into the sound for a late start
    };
    static Slot* slot(int channel);
    struct Playback {
        int plays = 1;
        double startMs = 0, lengthMs = 0, volume = 1, pan = 0;
    };
    // Starts `chunk` on a free channel, which then owns `view` (a chunk
    // reading from inside another, or null); -1 when no channel is free or
    // there is no device (the caller keeps `view`).
    static int start(Mix_Chunk* chunk, const Playback& playback, Mix_Chunk* view, std::uint64_t& serial);
    static void applyLevel(int channel);

private:
    static std::vector<Slot>& slots();
};

} // namespace platform
