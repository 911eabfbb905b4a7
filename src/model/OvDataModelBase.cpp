/*
 * Looks up a parameter ID in a model's list and stores the value at its position, for both model
 * base classes.
 */
#include "model/OvDataModelBase.h"

namespace
{
    // An unknown ID returns false and stores nothing.
    template <typename Model>
    bool storeIfListed (Model& model, const juce::String& id, float value)
    {
        const int position = model.indexOfParamId (id);

        if (position < 0)
            return false;

        model.setParamValAt (position, value);
        return true;
    }
}

// The base ID comes first, then its four modulation IDs in this order.
void OvDataModelBase::addModGroup (OvParamIdList& list, const juce::String& id)
{
    list.add (id);

    for (auto suffix : { "_modsrc1", "_modsrc2", "_moddep1", "_moddep2" })
        list.add (id + suffix);
}

// The check also stores the value when the ID is listed.
bool OvDataModelBase::isContain (const juce::String& id, float value)
{
    return storeIfListed (*this, id, value);
}

void OvDataModelBase::setParamVal (const juce::String& id, float value)
{
    storeIfListed (*this, id, value);
}

bool MidiFxDataModelBase::isContain (const juce::String& id, float value)
{
    return storeIfListed (*this, id, value);
}

void MidiFxDataModelBase::setParamVal (const juce::String& id, float value)
{
    storeIfListed (*this, id, value);
}
