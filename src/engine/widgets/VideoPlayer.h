#pragma once

#include "engine/core/Event.h"
#include "engine/core/Routine.h"
#include "engine/widgets/ClipPipeline.h"

#include <QImage>
#include <QQuickItem>
#include <QtQml/qqmlregistration.h>

#include <memory>

namespace engine {

/// Plays a video clip into its own box, letterboxed on opaque black: prepare, then play, then the end. Until the
/// clip's first frame has come, the box shows the poster, when it has one.
/// The media backend loads at the first Prepare; playback runs in real time inside it, whatever the frame clock, but
/// how long the clip may take is measured on the frame clock, so that a stepped test waits a bounded number of frames.
/// While a clip loads or plays, a stepped clock goes no faster than real time, so that the backend has the time that
/// those frames stand for and the clip plays as a player would see it.
class VideoPlayer : public QQuickItem {
    Q_OBJECT
    QML_ELEMENT
    /// How long, in seconds of frame time, the backend may leave a clip unloaded or stalled, in all, before the clip
    /// counts as ended: a clip that neither plays nor fails must not leave its caller waiting. A clip thus ends at
    /// the latest its length and this allowance after it was prepared and played.
    Q_PROPERTY(double stallSeconds MEMBER m_stallSeconds)
    /// A still of the clip's first frame, a path as for `Prepare`: the media backend takes a moment to load a clip
    /// and decode its first frame, and the box would be black meanwhile. It is read when a clip is prepared and let
    /// go when the clip's first frame shows, or when the clip ends without one.
    Q_PROPERTY(QString poster READ Poster WRITE SetPoster NOTIFY posterChanged)
    /// Fills the box with the middle of the clip, cut to the box's shape, in place of letterboxing it.
    Q_PROPERTY(bool crop MEMBER m_crop)

public:
    explicit VideoPlayer(QQuickItem* parent = nullptr);
    ~VideoPlayer() override;

    /// Loads a clip: a path under assets/, such as "video/pack-opening.webm", or a file path.
    Q_INVOKABLE void Prepare(const QString& path);
    /// Plays the prepared clip from where it stands; before the preparation ends, playback starts when it does.
    /// With nothing to play (nothing prepared, or the clip has already ended) the end is raised again.
    Q_INVOKABLE void Play();
    /// Stops playback without ending the clip.
    Q_INVOKABLE void Stop();
    /// Drops the shown frame, so that only black, or the poster before the clip's first frame, shows until the next
    /// one comes.
    Q_INVOKABLE void Clear();

    const QString& Poster() const { return m_posterPath; }
    void SetPoster(const QString& path);
    /// Whether the poster is in memory: from a clip's preparation until its first frame shows or it ends.
    bool HasPoster() const { return !m_poster.isNull(); }

    bool IsPlaying() const { return m_isPlaying; }
    bool HasFrame() const;
    /// The frames that the backend has delivered of the current clip.
    int FramesShown() const;
    /// The frames that the ended clip holds, those that the backend dropped included; 0 before the end.
    int ClipFrames() const { return m_clipFrames; }

    /// Raised a frame after the clip has loaded.
    Event<> onPrepared;
    /// Raised once for each prepared clip, a frame after it played to its end or was found unplayable.
    Event<> onEnded;

Q_SIGNALS:
    void posterChanged();

protected:
    QSGNode* updatePaintNode(QSGNode* node, UpdatePaintNodeData* data) override;

private:
    void OnLoaded();
    void DropPlayer();
    void Watch();
    void End(const QString& reason);
    void ReleasePlayer();
    void LoadPoster();
    void CountClipFrames(double duration);

    ClipPipelinePtr m_player;
    QString m_path;
    /// The stepped clock is held to real time (see the class).
    bool m_holdsClock = false;
    RoutineHandle m_watchdog;
    double m_stallSeconds = 5;
    /// What is left of the clip's allowance, and since when, and from which position, it is being watched.
    double m_allowance = 0;
    bool m_isWatched = false;
    double m_watchedSince = 0;
    double m_watchedFrom = 0;
    bool m_crop = false;
    int m_clip = 0; // counts Prepare calls, so that a late call of an earlier clip does nothing
    bool m_isPrepared = false;
    bool m_isPlaying = false;
    bool m_hasEnded = true;
    int m_clipFrames = 0;

    struct Frames;
    std::unique_ptr<Frames> m_frames;
    QImage m_picture;
    QString m_posterPath;
    QImage m_poster;
    /// The picture that the box's texture was made from, so that a change of picture makes a new one.
    qint64 m_shownKey = 0;
};

} // namespace engine
