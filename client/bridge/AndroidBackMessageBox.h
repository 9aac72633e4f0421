#pragma once

#include <functional>
#include <string>

#include "client/ui/messagebox_model.h"
#include "engine/scene/Handle.h"

namespace poke {

// The back key's confirm box: title, text, OK and cancel, on a canvas of its
// own above every view layer, drawn by the UI camera. One box at a time.
// Main thread only.
class AndroidBackMessageBox : public messagebox_model {
public:
    using Action = std::function<void()>;
    static constexpr int kSortOrder = 25100;
    static constexpr int kButtonSound = 2;

    // The open box, else a new one; nullptr (and nothing made) without the
    // object "SceneConfig/UGUI/UICamera" or the box's template.
    static AndroidBackMessageBox* Instance();
    // The open box, without making one.
    static AndroidBackMessageBox* Current();

    void Awake() override;

    // Texts already localised; a button shows only with a label. The first
    // fill pops the box in; a later one changes texts and actions only.
    void SetData(const std::string& title, const std::string& content, const std::string& ok,
                 const std::string& cancel, Action okFun, Action cancelFun);
    // The same from four localisation keys (an empty key: no button).
    void SetDataWithLocalKey(const std::string& title, const std::string& content, const std::string& ok,
                             const std::string& cancel, Action okFun, Action cancelFun);
    // The quit confirmation: OK quits the application, cancel does nothing.
    void SetQuitData();

    void OkOnClick();
    void NoOnClick();
    void BackOnClick();
    // Fades out and then destroys the box; it stops being the instance at once.
    void Close();

    int mShowState() const;

private:
    Action mOkFunc;
    Action mCancelFunc;
    int mShowState_ = -1;
    static inline engine::Handle<AndroidBackMessageBox> mInstance;
};

}  // namespace poke
