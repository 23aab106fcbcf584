// Writes the three background panels as PNG files into the folder given on the command line
// (the repository's resources/ folder when regenerating the committed artwork).

#include "EditionPanels.h"

#include <iostream>

namespace
{
bool writePng (const juce::Image& image, const juce::File& file)
{
    // A FileOutputStream on an existing file appends to it, so the old picture has to go first.
    file.deleteFile();
    juce::FileOutputStream stream (file);
    if (! stream.openedOk())
        return false;

    juce::PNGImageFormat png;
    return png.writeImageToStream (image, stream);
}
}

int main (int argc, char* argv[])
{
    if (argc != 2)
    {
        std::cerr << "usage: JovraArtwork <output folder>\n";
        // 2 stands for wrong usage, 1 for a folder or file that could not be written.
        return 2;
    }

    // A relative argument is resolved against the working directory; an absolute path is taken as
    // it is.
    const juce::File folder (juce::File::getCurrentWorkingDirectory().getChildFile (argv[1]));
    // Also succeeds when the folder already exists.
    if (! folder.createDirectory())
    {
        std::cerr << "cannot create " << folder.getFullPathName() << "\n";
        return 1;
    }

    const std::pair<const char*, juce::Image (*)()> panels[] = {
        { "GarvoBackground.png", &jovra::artwork::renderGarvoPanel },
        { "StandardBackground.png", &jovra::artwork::renderStandardPanel },
        { "VeskBackground.png", &jovra::artwork::renderVeskPanel },
    };

    for (const auto& [name, render] : panels)
    {
        const auto file = folder.getChildFile (name);
        // The first failure ends the run; panels written before it stay in the folder.
        if (! writePng (render(), file))
        {
            std::cerr << "cannot write " << file.getFullPathName() << "\n";
            return 1;
        }
        // The stream was closed when writePng() returned, so this is the finished file's size.
        std::cout << file.getFullPathName() << " (" << file.getSize() << " bytes)\n";
    }
    return 0;
}
