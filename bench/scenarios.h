// What is measured. Each reports its own rows.
#pragma once

namespace foyer::bench {

// drawing.cc
void MeasureFrames();
void MeasureFirstShows();
void MeasureSetupEntry();

// scaling.cc
void MeasureParsing();
void MeasureDownloads();

// footprint.cc
void MeasureMemory();
void MeasureLongPages();
void MeasureVolume();

// start_up.cc
void MeasureStartUpInQemu();

}  // namespace foyer::bench
