#pragma once

// What the downloads need of the map's chapters: the chapter that a saga level lies in, since content is fetched
// chapter by chapter.
class IDownloadChapters {
public:
    virtual ~IDownloadChapters() = default;

    virtual int GetChapterIndexBySagaLevel(int sagaLevel) const = 0;
};
