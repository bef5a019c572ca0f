// Injected by web_performance.py before a page's own scripts, to time a key
// press to the first paint that shows the paddle moved. Records on the page
// the time of each keydown (self.probeKeys) and of each putImageData that
// shows the paddle at another place (self.probePaddle: [time, left]); in a
// worker the page creates, the same puts are recorded there and posted back.
// Times are milliseconds since the epoch, comparable between the threads.
(function () {
  function watchPuts(report) {
    var last = null;
    function paddleLeft(image, x, y, left, top, width, height, canvasHeight) {
      var row = canvasHeight - 20;
      if (row < y + top || row >= y + top + height) return null;
      var data = image.data, base = (row - y) * image.width, run = 0;
      for (var column = left; column < left + width; column++) {
        var at = 4 * (base + column);
        run = data[at] === 255 && data[at + 1] === 255 && data[at + 2] === 255 ? 0 : run + 1;
        if (run === 100) return x + column - 99;
      }
      return null;
    }
    [self.CanvasRenderingContext2D, self.OffscreenCanvasRenderingContext2D].forEach(function (type) {
      if (!type) return;
      var put = type.prototype.putImageData;
      type.prototype.putImageData = function (image, x, y, left, top, width, height) {
        var result = put.apply(this, arguments);
        var found = arguments.length > 3 ? paddleLeft(image, x, y, left, top, width, height, this.canvas.height)
                                         : paddleLeft(image, x, y, 0, 0, image.width, image.height, this.canvas.height);
        if (found !== null && found !== last) {
          last = found;
          report([performance.timeOrigin + performance.now(), found]);
        }
        return result;
      };
    });
  }

  if (typeof WorkerGlobalScope !== "undefined") return;
  self.probeKeys = [];
  self.probePaddle = [];
  addEventListener("keydown", function (event) {
    self.probeKeys.push(performance.timeOrigin + event.timeStamp);
  }, true);
  watchPuts(function (record) {
    self.probePaddle.push(record);
  });
  var PageWorker = self.Worker;
  self.Worker = function (url) {
    var script = new URL(url, location.href).href;
    var directory = script.slice(0, script.lastIndexOf("/") + 1);
    var source = "(" + watchPuts + ")(function (record) { postMessage({ probe: record }); });" +
      "self.Module = { locateFile: function (name) { return " + JSON.stringify(directory) + " + name; } };" +
      "importScripts(" + JSON.stringify(script) + ");";
    var worker = new PageWorker(URL.createObjectURL(new Blob([source], { type: "text/javascript" })));
    worker.addEventListener("message", function (event) {
      if (event.data.probe) self.probePaddle.push(event.data.probe);
    });
    return worker;
  };
})();
