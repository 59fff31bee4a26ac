#pragma once

namespace orvanta {

/// How a film is shown. The projection library gets these numbers.
enum class VideoMode { Simultaneous = 1, Fusion = 2, Stereopsis = 3, Stimulation = 4 };

/// As the server's list gives it. A 3D film has its two views side by side.
enum class FilmKind { Local = 0, Plain = 1, Stereo = 2 };

/// Starts the vergence trainer's automatic run afresh.
void RestartVergenceRun();

}  // namespace orvanta
