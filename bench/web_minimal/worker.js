// The minimal scene in a worker, drawing into the page's canvas.
importScripts("scene.js");
var scene = null;
onmessage = function (event) {
  if (event.data.canvas) scene = MinimalScene(event.data.canvas.getContext("2d", { alpha: false }));
  if (event.data.size) scene.resize(event.data.size[0], event.data.size[1]);
};
