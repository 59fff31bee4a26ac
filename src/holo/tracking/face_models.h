#pragma once

#include "holo/tracking/iris_detect.h"

namespace orvanta::holo {

/// The chain that leads from a picture to the irises. Making it throws `ModelError`.
struct FaceModels {
    FaceDetect detector;
    FaceMesh mesh;
    IrisDetect leftIris{IrisDetect::Side::Left};
    IrisDetect rightIris{IrisDetect::Side::Right};

    struct Landmarks {
        FaceMesh::Result mesh;
        IrisDetect::Result left, right;
    };

    /// Empty when the mesh does not take it for a face.
    std::optional<Landmarks> LandmarksOf(const Texture& picture, const FaceDetect::Result& face) {
        mesh.Invoke(picture, face);
        const FaceMesh::Result points = mesh.GetResult();
        if (!points.isFace()) return std::nullopt;
        leftIris.Invoke(picture, face, points);
        rightIris.Invoke(picture, face, points);
        return Landmarks{points, leftIris.GetResult(), rightIris.GetResult()};
    }
};

}  // namespace orvanta::holo
