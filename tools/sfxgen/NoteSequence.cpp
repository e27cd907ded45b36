/*
 * Turns note text into steps of frequencies and beats. ParseNoteSequence splits the text at
 * spaces, takes the length off each token, then splits the rest at plus signs and looks up each
 * note's frequency. The first bad token ends the parse with a message, so a caller gets a whole
 * sequence or none.
 */
#include "tools/sfxgen/NoteSequence.h"

#include <cctype>
#include <charconv>
#include <cmath>

namespace sfxgen {
namespace {

// Counts semitones above the C of the same octave; lower-case letters are accepted too.
std::optional<int> SemitoneOfLetter(char letter) {
    switch (std::toupper(static_cast<unsigned char>(letter))) {
        case 'C':
            return 0;
        case 'D':
            return 2;
        case 'E':
            return 4;
        case 'F':
            return 5;
        case 'G':
            return 7;
        case 'A':
            return 9;
        case 'B':
            return 11;
        default:
            return std::nullopt;
    }
}

std::optional<float> ParseNumber(std::string_view text) {
    float value = 0.0f;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The whole text must be consumed, so "2x" is refused.
    if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return value;
}

std::vector<std::string_view> Split(std::string_view text, char separator) {
    std::vector<std::string_view> parts;
    std::size_t begin = 0;
    while (begin <= text.size()) {
        // With no separator left, end becomes the text's size and begin then passes it, ending the
        // loop. A trailing separator gives an empty last part, so "C4+" fails as a note.
        const std::size_t end = std::min(text.find(separator, begin), text.size());
        parts.push_back(text.substr(begin, end - begin));
        begin = end + 1;
    }
    return parts;
}

}  // namespace

std::optional<float> NoteFrequency(std::string_view name) {
    if (name.size() < 2) return std::nullopt;
    const std::optional<int> letter = SemitoneOfLetter(name[0]);
    if (!letter) return std::nullopt;
    int semitone = *letter;
    std::size_t at = 1;
    if (name[at] == '#') {
        ++semitone;
        ++at;
    } else if (name[at] == 'b') {
        --semitone;
        ++at;
    }
    const std::string_view octaveText = name.substr(at);
    // Exactly one digit is taken, so octaves run from 0 to 9.
    if (octaveText.size() != 1 || !std::isdigit(static_cast<unsigned char>(octaveText[0]))) return std::nullopt;
    const int octave = octaveText[0] - '0';
    // For C5 this is 12 + 0 - 9 = 3 semitones above A4, about 523.25 Hz. Cb4 gives -10, the same
    // as B3.
    const int fromA4 = (octave - 4) * 12 + semitone - 9;
    return 440.0f * std::pow(2.0f, fromA4 / 12.0f);
}

std::optional<std::vector<SequenceStep>> ParseNoteSequence(std::string_view text, float baseFrequency,
                                                           std::string& error) {
    std::vector<SequenceStep> steps;
    for (std::string_view token : Split(text, ' ')) {
        // Repeated spaces make empty tokens, which are no rests.
        if (token.empty()) continue;
        SequenceStep step;
        const std::size_t slash = token.find('/');
        if (slash != std::string_view::npos) {
            const std::optional<float> beats = ParseNumber(token.substr(slash + 1));
            if (!beats || *beats <= 0.0f || *beats > 64.0f) {
                error = "note '" + std::string(token) + "' has a bad length (beats after '/')";
                return std::nullopt;
            }
            step.beats = *beats;
            token = token.substr(0, slash);
        }
        // A rest keeps its step, with no frequencies, so its beats still count.
        if (token != "-") {
            for (std::string_view note : Split(token, '+')) {
                const std::optional<float> frequency = note == "x" ? baseFrequency : NoteFrequency(note);
                if (!frequency) {
                    error = "'" + std::string(note) + "' is not a note (like A4, C#5, Bb2, x or -)";
                    return std::nullopt;
                }
                step.frequencies.push_back(*frequency);
            }
        }
        steps.push_back(std::move(step));
    }
    if (steps.empty()) {
        error = "the note sequence is empty";
        return std::nullopt;
    }
    return steps;
}

}  // namespace sfxgen
