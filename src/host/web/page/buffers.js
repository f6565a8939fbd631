// A buffer sent through a channel that nobody listens to is freed as it goes, where a dropped one would wait for the
// browser's next collection, holding a sheet's worth of pixels each.
const drain = (() => {
  const { port1, port2 } = new MessageChannel();
  port2.close();
  return port1;
})();

export function letGo(buffer) {
  drain.postMessage(null, [buffer]);
}
