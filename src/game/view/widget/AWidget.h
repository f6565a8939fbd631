#pragma once

#include "game/interfaces/IGarbage.h"
#include "game/view/AView.h"

namespace game {

/// Base of the menu's screens and of their larger parts.
class AWidget : public AView, public IGarbage {
public:
    void garbage() override;

protected:
    /// Makes the back button. An override calls this first.
    void init() override;
    /// A touch on the back button has ended.
    virtual void onBackButtonClick() {}
    /// The widget is built.
    virtual void complete() {}

    /// Puts an object on the owned list.
    template <class T>
    Ref<T> own(Ref<T> object) {
        _assets.push_back(object);
        return object;
    }
    /// Disposes everything on the owned list, and empties it.
    void disposeAssets();

    /// These three add what they make to the widget and to the owned list.
    Ref<Image> addPicture(const std::string& key);
    /// With the logo over it.
    Ref<Image> addFrame();
    Ref<Image> addHeader(const std::string& key, const Image& frame);

    /// Shows the back button `inset` design pixels inside the frame's top right corner.
    void addBackButton(const Image& frame, double inset);
    static Ref<Image> makeLoadingImage();

    /// Not shown unless the widget adds it.
    Ref<Image> _backButton;

private:
    std::vector<Ref<DisplayObject>> _assets;
};

} // namespace game
