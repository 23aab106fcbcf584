#include "PluginVariant.h"

#include "EditionIdentity.h"

namespace jovra
{

namespace
{
PluginVariant makeEditionVariant()
{
    PluginVariant v;
    v.id = edition::id;
    v.displayName = edition::displayName;
    v.bundleName = edition::bundleName;
    v.pluginCode = edition::pluginCode;
    v.width = edition::width;
    v.height = edition::height;
    for (const auto* feature : edition::features)
        v.features.add (feature);
    v.assetSet = edition::assetSet;
    return v;
}
} // namespace

const PluginVariant& getPluginVariant()
{
    // A function-local static: C++ guarantees exactly one constructor runs and
    // concurrent first callers wait for it.
    static const PluginVariant variant = makeEditionVariant();
    return variant;
}

} // namespace jovra
