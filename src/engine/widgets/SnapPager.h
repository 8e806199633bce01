#pragma once

#include "engine/widgets/ScrollView.h"

#include <QPropertyAnimation>

#include <deque>

namespace engine {

/// A horizontal row of pages, each as wide as the pager, that settles on one page after a drag. The view draws
/// the dots from `pageCount` and `currentPage`.
class SnapPager : public engine::ScrollView {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(int currentPage READ CurrentPage NOTIFY currentPageChanged)
    Q_PROPERTY(int pageCount READ PageCount NOTIFY pageCountChanged)

public:
    explicit SnapPager(QQuickItem* parent = nullptr);

    int CurrentPage() const { return m_currentPage; }
    int PageCount() const;
    Q_INVOKABLE void GoToPage(int page, bool animated = true);

    Event<int> onPageChanged;

Q_SIGNALS:
    void currentPageChanged();
    void pageCountChanged();

private:
    struct Sample {
        double time;
        double x;
    };

    /// Keeps where the content is at the current frame, as long as the speed needs it.
    void Follow();
    /// The content's speed, in units a second, over the drag's last moves up to now.
    double ReleaseSpeed() const;
    void Settle();

    QPropertyAnimation m_glide{this, "contentX"};
    int m_currentPage = 0;
    std::deque<Sample> m_trail;
};

} // namespace engine
