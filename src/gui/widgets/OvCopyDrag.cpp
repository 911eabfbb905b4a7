/*
 * Helpers that drag sources and drop targets share. A source calls startIfHeld to begin a drag. A
 * target checks the SourceDetails it receives with isFromSameEditor and reads the source's integer
 * properties with sourceProperty. showConfirmation then presents a window anchored to a component.
 * Each helper locates the enclosing editor with OvKeva_EditorInterface::find, and gives up when a
 * find it needs returns none.
 */
#include "gui/widgets/OvCopyDrag.h"

#include "gui/OvGuiSeams.h"
#include "gui/OvKeva_EditorInterface.h"

namespace OvCopyDrag
{
bool startIfHeld (juce::Component& source, const juce::MouseEvent& e, const juce::var& description,
                  const std::function<void()>& beforeStart)
{
    if (e.getLengthOfMousePress() <= minPressMs)
        return false;

    auto* container = juce::DragAndDropContainer::findParentDragContainerFor (&source);

    if (container == nullptr || container->isDragAndDropActive())
        return false;

    // The snapshot is converted to ARGB so that multiplyAllAlphas has an alpha channel to scale.
    auto image = source.createComponentSnapshot (source.getLocalBounds(), true, 1.0f)
                       .convertedToFormat (juce::Image::ARGB);
    image.multiplyAllAlphas (0.9f);

    if (beforeStart)
        beforeStart();

    container->startDragging (description, &source, juce::ScaledImage (image, 1.0), true, nullptr, nullptr);
    return true;
}

bool isFromSameEditor (const juce::DragAndDropTarget::SourceDetails& details, const juce::Component& target)
{
    auto* source = details.sourceComponent.get();

    if (source == nullptr)
        return false;

    auto* editor = OvKeva_EditorInterface::find (target);
    // Both lookups must reach the same non-null editor, so two components outside any editor never
    // count as a match.
    return editor != nullptr && editor == OvKeva_EditorInterface::find (*source);
}

int sourceProperty (const juce::DragAndDropTarget::SourceDetails& details, const juce::Identifier& key, int fallback)
{
    auto* source = details.sourceComponent.get();

    if (source == nullptr)
        return fallback;

    // The value is read as text and parsed, so a present but non-numeric property yields 0 rather
    // than the fallback.
    return source->getProperties().getWithDefault (key, fallback).toString().getIntValue();
}

bool showConfirmation (std::unique_ptr<OvCopyConfirmWndw> window, juce::Component& pointAt, const BoxStyle& style)
{
    auto* editor = OvKeva_EditorInterface::find (pointAt);

    if (editor == nullptr)
        return false;

    auto& editorComponent = editor->getEditorComponent();
    const float width = (float) editorComponent.getWidth();
    // Both sides scale from the editor's width. E.g. a width of 1000 with factors 0.3 and 0.1
    // gives a 300 x 100 window.
    window->setSize ((int) (style.widthFactor * width), (int) (style.heightFactor * width));

    // The anchor rectangle is converted into editor coordinates because the call-out's parent is
    // the editor component.
    const auto area = editorComponent.getLocalArea (&pointAt, pointAt.getLocalBounds());
    auto& box = OvGuiSeams::launchCallOut (std::move (window), area, &editorComponent);
    box.setColour (juce::BubbleComponent::backgroundColourId, style.background);
    box.setColour (juce::BubbleComponent::outlineColourId, style.outline);

    if (style.alwaysOnTop)
        box.setAlwaysOnTop (true);

    return true;
}
}
