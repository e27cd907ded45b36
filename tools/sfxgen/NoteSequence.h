#pragma once
/// Note sequences for melodies, bass lines and drum patterns: tokens separated by spaces, each
/// a pitch and an optional length in beats after '/' (default 1):
///   A4, C#5, Eb3      a note (scientific pitch, A4 = 440 Hz)
///   C4+E4+G4          a chord: notes that start together
///   x                 the layer's own frequency (drum hits, clicks)
///   -                 a rest
/// Example: "C4/0.5 E4/0.5 G4 - C4+E4+G4/2".
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace sfxgen {

struct SequenceStep {
    std::vector<float> frequencies;  ///< Hz; empty for a rest
    float beats = 1.0f;
};

/// Frequency in Hz of a note name such as "A4", "C#5" or "Bb2"; nothing when it is not one.
std::optional<float> NoteFrequency(std::string_view name);

/// Parses a sequence; `baseFrequency` stands for 'x'. On failure returns nothing and names the
/// bad token in `error`.
std::optional<std::vector<SequenceStep>> ParseNoteSequence(std::string_view text, float baseFrequency,
                                                           std::string& error);

}  // namespace sfxgen
